// Makes the effects and songs of content/sounds, and their list. Its fields are separated by tabs:
//   group NAME BUS VOICES VOLUME LOOPS, followed by one `clip FILE SECONDS` for each variation
//   song NAME FILE
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { gain, peakOf, sampleRate } from '../../content/sounds/lib/signal.mjs';
import { cached } from './cache.mjs';
import { contentRoot, hashOfSources, listFiles, writeFile } from './files.mjs';
import { renderSong } from './music.mjs';

const LOUDNESS = 0.25;
const LOUDNESS_WINDOW = sampleRate / 20;
const HIGHEST_PEAK = 0.9;
const WAV_HEADER_SIZE = 44;

const soundsRoot = path.join(contentRoot, 'sounds');

// Brings the loudest moment of every clip to one level, so that a group's volume means the same
// whatever it was mixed from.
function levelled(signal) {
  let [energy, loudest] = [0, 0];
  signal.forEach((sample, i) => {
    energy += sample ** 2 - (signal[i - LOUDNESS_WINDOW] ?? 0) ** 2;
    loudest = Math.max(loudest, energy);
  });
  const loudness = Math.sqrt(loudest / LOUDNESS_WINDOW);
  return gain(Math.min(LOUDNESS / loudness, HIGHEST_PEAK / peakOf(signal)), signal);
}

function wavOf(signal) {
  const samples = Buffer.from(Int16Array.from(signal, (s) => Math.round(s * 32767)).buffer);
  const header = Buffer.alloc(WAV_HEADER_SIZE);
  header.write('RIFF', 0);
  header.writeUInt32LE(WAV_HEADER_SIZE - 8 + samples.length, 4);
  header.write('WAVEfmt ', 8);
  header.writeUInt32LE(16, 16); // length of the format
  header.writeUInt16LE(1, 20); // integer samples
  header.writeUInt16LE(1, 22); // channels
  header.writeUInt32LE(sampleRate, 24);
  header.writeUInt32LE(sampleRate * 2, 28); // bytes a second
  header.writeUInt16LE(2, 32); // bytes a frame
  header.writeUInt16LE(16, 34); // bits a sample
  header.write('data', 36);
  header.writeUInt32LE(samples.length, 40);
  return Buffer.concat([header, samples]);
}

// A group's variations are cached as one product: their files, one after the other.
function splitWavs(wavs) {
  if (wavs.length === 0) return [];
  const length = wavs.readUInt32LE(4) + 8;
  return [wavs.subarray(0, length), ...splitWavs(wavs.subarray(length))];
}

function renderGroup(name, group) {
  const signals = [group.make()].flat().map(levelled);
  if (signals.some((signal) => !signal.every(Number.isFinite))) {
    throw new Error(`the sound ${name} is silent or not a number`);
  }
  return Buffer.concat(signals.map(wavOf));
}

async function buildEffects(module, out) {
  const { default: groups } = await import(pathToFileURL(path.join(soundsRoot, 'effects', module)));
  const sources = ['content/sounds/lib', `content/sounds/effects/${module}`];
  const version = hashOfSources([...sources, 'tools/assets/sounds.mjs']);
  const lines = [];
  for (const [name, group] of Object.entries(groups)) {
    lines.push(['group', name, group.bus, group.voices, group.volume, +group.loops]);
    splitWavs(await cached([version, name], () => renderGroup(name, group))).forEach((wav, i) => {
      const file = `${name}_${i}.wav`;
      writeFile(path.join(out, file), wav);
      lines.push(['clip', file, ((wav.length - WAV_HEADER_SIZE) / 2 / sampleRate).toFixed(3)]);
    });
  }
  return lines;
}

async function buildSong(tune, out) {
  const name = path.basename(tune, '.abc');
  const sources = ['content/sounds/lib/signal.mjs', `content/sounds/music/${tune}`];
  const version = hashOfSources([...sources, 'tools/assets/music.mjs']);
  const song = await cached([version], () => renderSong(path.join(soundsRoot, 'music', tune)));
  writeFile(path.join(out, `${name}.ogg`), song);
  return [['song', name, `${name}.ogg`]];
}

export default async function buildSounds({ out }) {
  const filesIn = (folder) => listFiles(path.join(soundsRoot, folder));
  const lists = await Promise.all([
    ...filesIn('music').map((tune) => buildSong(tune, out)),
    ...filesIn('effects').map((module) => buildEffects(module, out)),
  ]);
  const lines = lists.flat().map((fields) => `${fields.join('\t')}\n`);
  writeFile(path.join(out, 'sounds.list'), lines.join(''));
}
