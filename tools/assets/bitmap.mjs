// An RGBA picture in memory, with the few operations that packing an atlas needs.
import { promisify } from 'node:util';
import zlib from 'node:zlib';

const deflate = promisify(zlib.deflate);
const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const PNG_RGBA_8 = [8, 6, 0, 0, 0];
const PNG_FILTER_UP = 2;

const CRC_TABLE = Int32Array.from({ length: 256 }, (_, value) => {
  for (let bit = 0; bit < 8; bit++) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
  return value;
});

function bigEndian(value) {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32BE(value >>> 0);
  return bytes;
}

function pngChunk(type, data) {
  const body = Buffer.concat([Buffer.from(type), data]);
  let crc = -1;
  for (let i = 0; i < body.length; i++) crc = CRC_TABLE[(crc ^ body[i]) & 0xff] ^ (crc >>> 8);
  return Buffer.concat([bigEndian(data.length), body, bigEndian(~crc)]);
}

export class Bitmap {
  constructor(width, height, pixels = Buffer.alloc(width * height * 4)) {
    Object.assign(this, { width, height, pixels });
  }

  static fromPremultiplied(width, height, pixels) {
    for (let at = 0; at < pixels.length; at += 4) {
      const alpha = pixels[at + 3];
      if (alpha === 0 || alpha === 255) continue;
      for (let i = at; i < at + 3; i++) pixels[i] = Math.min(255, (pixels[i] * 255) / alpha + 0.5);
    }
    return new Bitmap(width, height, pixels);
  }

  isOpaque() {
    for (let at = 3; at < this.pixels.length; at += 4) if (this.pixels[at] !== 255) return false;
    return true;
  }

  /** The box around all that shows, grown by a margin; the whole picture if nothing shows. */
  visibleBox(margin) {
    let [left, top, right, bottom] = [this.width, this.height, 0, 0];
    for (let y = 0; y < this.height; y++) {
      for (let x = 0; x < this.width; x++) {
        if (this.pixels[(y * this.width + x) * 4 + 3] === 0) continue;
        left = Math.min(left, x);
        right = Math.max(right, x + 1);
        top = Math.min(top, y);
        bottom = y + 1;
      }
    }
    if (right === 0) return { x: 0, y: 0, width: this.width, height: this.height };
    const x = Math.max(0, left - margin);
    const y = Math.max(0, top - margin);
    const width = Math.min(this.width, right + margin) - x;
    return { x, y, width, height: Math.min(this.height, bottom + margin) - y };
  }

  crop({ x, y, width, height }) {
    const part = new Bitmap(width, height);
    for (let row = 0; row < height; row++) {
      const from = ((y + row) * this.width + x) * 4;
      this.pixels.copy(part.pixels, row * width * 4, from, from + width * 4);
    }
    return part;
  }

  /** Gives clear pixels a visible neighbour's colour, or filtering would darken the edges. */
  bleedColour() {
    const { width, pixels } = this;
    const neighbours = [-1, 1, -width, width, -width - 1, -width + 1, width - 1, width + 1];
    for (let at = 0; at < pixels.length; at += 4) {
      if (pixels[at + 3] !== 0) continue;
      for (let i = 0; i < neighbours.length; i++) {
        const from = at + neighbours[i] * 4;
        if (from < 0 || from >= pixels.length || pixels[from + 3] === 0) continue;
        pixels.copyWithin(at, from, from + 3);
        break;
      }
    }
  }

  /** Copies a picture to (x, y) and repeats its outermost pixels over the padding around it. */
  paste(source, x, y, padding) {
    const stride = source.width * 4;
    for (let row = -padding; row < source.height + padding; row++) {
      const from = Math.min(Math.max(row, 0), source.height - 1) * stride;
      const to = ((y + row) * this.width + x) * 4;
      source.pixels.copy(this.pixels, to, from, from + stride);
      for (let step = 1; step <= padding; step++) {
        this.pixels.copyWithin(to - step * 4, to, to + 4);
        this.pixels.copyWithin(to + stride + (step - 1) * 4, to + stride - 4, to + stride);
      }
    }
  }

  /** Lays a picture of the same size over this one, which is opaque. */
  overlay({ pixels: above }) {
    const { pixels } = this;
    for (let at = 0; at < pixels.length; at += 4) {
      const alpha = above[at + 3] / 255;
      if (alpha === 0) continue;
      for (let i = at; i < at + 3; i++) pixels[i] += Math.round((above[i] - pixels[i]) * alpha);
    }
  }

  async toPng() {
    const { width, height, pixels } = this;
    const stride = width * 4;
    const rows = Buffer.alloc((stride + 1) * height);
    for (let y = 0, from = 0, to = 0; y < height; y++) {
      rows[to++] = PNG_FILTER_UP;
      for (let i = 0; i < stride; i++, from++) {
        rows[to++] = pixels[from] - (y > 0 ? pixels[from - stride] : 0);
      }
    }
    const header = Buffer.concat([bigEndian(width), bigEndian(height), Buffer.from(PNG_RGBA_8)]);
    return Buffer.concat([
      PNG_SIGNATURE,
      pngChunk('IHDR', header),
      pngChunk('IDAT', await deflate(rows, { level: 3 })),
      pngChunk('IEND', Buffer.alloc(0)),
    ]);
  }
}
