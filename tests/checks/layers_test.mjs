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
    'race/racer.cpp': ['"race/racer.h"', '"foundation/prelude.h"', '"models/enums/spell.h"'],
    'race/online/multiplayer_controller.cpp': ['"race/online/race_progress.h"'],
    'server_client/client.cpp': ['"ui_framework/nav.h"', '"race/racer.h"'],
    'ui/hud.h': ['"race/racer.h"', '"race/match/game_controller.h"'],
    'app/main.cpp': ['"ui/hud.h"', '"backend/local_backend.h"'],
  });
  assert.deepEqual(problems, []);
  assert.equal(status, 0);
});

test('headers that include each other in a circle are refused, however long the circle', () => {
  const cases = [
    [{ 'race/a.h': ['"race/a.h"'] }, 'race/a.h -> race/a.h'],
    [{ 'ui/a.h': ['"ui/b.h"'], 'ui/b.h': ['"ui/a.h"'] }, 'ui/a.h -> ui/b.h -> ui/a.h'],
    [
      { 'ui/a.h': ['"ui/b.h"'], 'ui/b.h': ['"ui/c.h"'], 'ui/c.h': ['"ui/a.h"'] },
      'ui/a.h -> ui/b.h -> ui/c.h -> ui/a.h',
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
    [{ 'race/racer.cpp': ['"backend/lobby.h"'] }, 'race may not use it'],
    [{ 'models/rules.cpp': ['"race/racer.h"'] }, 'models may not use it'],
  ];
  for (const [files, reason] of cases) {
    const { status, problems } = runOn(files);
    assert.equal(status, 1);
    assert.equal(problems.length, 1);
    assert.match(problems[0], new RegExp(reason));
  }
});

test('an include that runs up through the game layers is refused with the two layers', () => {
  const cases = [
    ['race/character/motion.cpp', '"app_services/resolution.h"', 'simulation', 'controllers'],
    ['race/level/banana.cpp', '"ui_framework/nav.h"', 'simulation', 'ui_framework'],
    ['bots/moving_state.cpp', '"server_client/client.h"', 'simulation', 'server clients'],
    ['spells/effects/ice_spell.cpp', '"spells/spell_controller.h"', 'simulation', 'controllers'],
    ['race/online/race_progress.cpp', '"race/online/lobby.h"', 'simulation', 'controllers'],
    ['server_client/disconnect_handler.cpp', '"race/zubo.h"', 'server clients', 'controllers'],
    ['race/match/game_controller.cpp', '"match_ui/hud_view.h"', 'controllers', 'screens'],
    ['ui/popups/settings_popup.cpp', '"app_services/sound_controller.h"', 'screens', 'app'],
  ];
  for (const [file, include, from, to] of cases) {
    const { status, problems } = runOn({ [file]: [include] });
    assert.equal(status, 1, file);
    assert.equal(problems.length, 1, file);
    assert.match(problems[0], new RegExp(`${file}: includes .*, but ${from} may not use ${to}$`));
  }
});

test('folders in two layers include each other only one way, so the other half is refused', () => {
  const { status, problems } = runOn({
    'race/racer.cpp': ['"race/racer.h"', '"ui/hud.h"'],
    'race/racer.h': [],
    'ui/hud.h': [],
    'ui/hud.cpp': ['"ui/hud.h"', '"race/racer.h"'],
  });
  assert.equal(status, 1);
  assert.equal(problems.length, 1);
  assert.match(problems[0], /racer\.cpp: includes ui\/hud\.h, but simulation may not use screens/);
});

test('a folder outside every layer is refused', () => {
  const { status, problems } = runOn({ 'toys/kite.cpp': ['"race/racer.h"'] });
  assert.equal(status, 1);
  assert.match(problems[0], /toys is in no layer/);
});
