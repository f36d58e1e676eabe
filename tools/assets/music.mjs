// Turns a tune in ABC notation into an Ogg file that loops without a seam.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { folded, gain, peakOf, sampleRate } from '../../content/sounds/lib/signal.mjs';

const SOUND_FONT = '/usr/share/sounds/sf3/FluidR3Mono_GM.sf3';
const CHANNELS = 2;
const LOUDNESS = 0.075;
const HIGHEST_PEAK = 0.8;

const run = promisify(execFile);

// The length of a tune of one tempo, in whole beats; the converter ends tracks a little late.
function secondsOf(midi) {
  const ticksPerBeat = midi.readUInt16BE(12);
  let [offset, lastTick, beatSeconds] = [14, 0, 0.5];
  const number = (high = 0) => {
    const byte = midi[offset++];
    return byte < 0x80 ? high * 128 + byte : number(high * 128 + (byte & 0x7f));
  };
  while (offset < midi.length) {
    const end = offset + 8 + midi.readUInt32BE(offset + 4);
    offset += 8;
    for (let tick = 0; offset < end; ) {
      tick += number();
      const status = midi[offset++];
      if (status === 0xff) {
        const isTempo = midi[offset++] === 0x51;
        const length = number();
        if (isTempo) beatSeconds = midi.readUIntBE(offset, length) / 1e6;
        offset += length;
      } else {
        offset += status >= 0xc0 && status < 0xe0 ? 1 : 2;
      }
      lastTick = Math.max(lastTick, tick);
    }
  }
  return Math.round(lastTick / ticksPerBeat) * beatSeconds;
}

function levelled(samples) {
  const loudness = Math.sqrt(samples.reduce((sum, s) => sum + s * s, 0) / samples.length);
  return gain(Math.min(LOUDNESS / loudness, HIGHEST_PEAK / peakOf(samples)), samples);
}

async function renderIn(folder, tune) {
  const [midi, raw, ogg] = ['mid', 'raw', 'ogg'].map((type) => path.join(folder, `song.${type}`));
  const { stdout } = await run('abc2midi', [tune, '-o', midi]);
  if (/Error|Warning/.test(stdout)) throw new Error(`${tune}:\n${stdout}`);

  const room = ['synth.reverb.room-size=0.55', 'synth.reverb.level=0.6', 'synth.chorus.active=0'];
  const settings = ['synth.dynamic-sample-loading=1', ...room].flatMap((line) => ['-o', line]);
  const output = ['-r', sampleRate, '-T', 'raw', '-O', 'float', '-F', raw];
  await run('fluidsynth', ['-niq', ...settings, ...output, SOUND_FONT, midi]);

  const played = new Float32Array(new Uint8Array(fs.readFileSync(raw)).buffer);
  const length = Math.round(secondsOf(fs.readFileSync(midi)) * sampleRate) * CHANNELS;
  fs.writeFileSync(raw, levelled(folded(played, length)));
  await run('sox', ['-R', '-t', 'f32', '-r', sampleRate, '-c', CHANNELS, raw, '-C', '3', ogg]);
  return fs.readFileSync(ogg);
}

export async function renderSong(tune) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zubo-song-'));
  try {
    return await renderIn(folder, tune);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}
