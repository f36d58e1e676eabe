import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const check = fileURLToPath(new URL('../../tools/checks/layers.mjs', import.meta.url));

// Writes a small source tree of FILES (name to included names) and runs the check over it.
function runOn(files) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'layers-'));
  try {
    for (const [name, includes] of Object.entries(files)) {
      fs.mkdirSync(path.dirname(path.join(root, name)), { recursive: true });
      const text = includes.map((include) => `#include ${include}\n`).join('');
      fs.writeFileSync(path.join(root, name), text);
    }
    const { status, stderr } = spawnSync('node', [check, root], { encoding: 'utf8' });
    return { status, problems: stderr.split('\n').filter(Boolean) };
  } finally {
    fs.rmSync(root, { recursive: true });
  }
}

test('a tree that keeps the rules passes', () => {
  const { status, problems } = runOn({
    'engine/core/clock.h': ['<chrono>'],
    'engine/device/window.cpp': ['"engine/core/clock.h"', '<SDL.h>'],
    'race/racer.h': ['"engine/core/clock.h"'],
    'race/racer.cpp': ['"race/racer.h"', '"ui/hud.h"'],
    'ui/hud.h': ['"race/racer.h"'],
  });
  assert.deepEqual(problems, []);
  assert.equal(status, 0);
});

test('headers that include each other in a circle are refused, however long the circle', () => {
  const cases = [
    [{ 'race/a.h': ['"race/a.h"'] }, 'race/a.h -> race/a.h'],
    [{ 'race/a.h': ['"ui/b.h"'], 'ui/b.h': ['"race/a.h"'] }, 'race/a.h -> ui/b.h -> race/a.h'],
    [
      { 'race/a.h': ['"race/b.h"'], 'race/b.h': ['"ui/c.h"'], 'ui/c.h': ['"race/a.h"'] },
      'race/a.h -> race/b.h -> ui/c.h -> race/a.h',
    ],
  ];
  for (const [files, circle] of cases) {
    const { status, problems } = runOn(files);
    assert.equal(status, 1);
    assert.deepEqual(problems, [`include circle: ${circle}`]);
  }
});

test('an include against the layering is refused with the reason', () => {
  const cases = [
    [{ 'engine/core/clock.h': ['"race/racer.h"'] }, 'engine may not use it'],
    [{ 'race/racer.cpp': ['<SDL.h>'] }, 'only the engine may use it'],
    [{ 'engine/device/window.h': ['<SDL.h>'] }, 'only sources and headers under internal/'],
    [{ 'race/racer.cpp': ['"engine/render/internal/gl.h"'] }, 'it is internal'],
    [{ 'race/racer.cpp': ['"app/main_scene.h"'] }, 'race may not use it'],
  ];
  for (const [files, reason] of cases) {
    const { status, problems } = runOn(files);
    assert.equal(status, 1);
    assert.equal(problems.length, 1);
    assert.match(problems[0], new RegExp(reason));
  }
});
