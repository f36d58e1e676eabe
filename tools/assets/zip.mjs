// Writes zip archives. They carry no dates, so the same files give the same bytes.
import { gzipSync } from 'node:zlib';

const VERSION = 20;
const DEFLATE = 8;
const FIRST_OF_JANUARY_1980 = 0x21;

const u16 = (value) => Buffer.from(Uint16Array.of(value).buffer);
const u32 = (value) => Buffer.from(Uint32Array.of(value).buffer);

/** An archive of [name, bytes] pairs. */
export function zip(files) {
  const entries = [];
  const directory = [];
  let offset = 0;
  for (const [file, bytes] of files) {
    // A gzip stream holds both things that zip needs: the deflated data and, after it, the CRC.
    const gzip = gzipSync(bytes);
    const [data, crc] = [gzip.subarray(10, -8), gzip.subarray(-8, -4)];
    const name = Buffer.from(file);
    const header = Buffer.concat([
      ...[VERSION, 0, DEFLATE, 0, FIRST_OF_JANUARY_1980].map(u16),
      crc,
      ...[data.length, bytes.length].map(u32),
      ...[name.length, 0].map(u16),
    ]);
    const entry = Buffer.concat([u32(0x04034b50), header, name, data]);
    entries.push(entry);
    directory.push(u32(0x02014b50), u16(VERSION), header, Buffer.alloc(10), u32(offset), name);
    offset += entry.length;
  }

  const listing = Buffer.concat(directory);
  const counts = [0, 0, files.length, files.length].map(u16);
  const end = [u32(0x06054b50), ...counts, u32(listing.length), u32(offset), u16(0)];
  return Buffer.concat([...entries, listing, ...end]);
}
