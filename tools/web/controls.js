// The page's on-screen controls for a touch screen: a d-pad (eight ways by the finger's angle,
// sliding between them) and the console's buttons, several at once. They press the console's
// buttons through the game's own input (Module._pentacove_press), never by faking keys; they
// stand in the margins beside the picture in landscape and below it in portrait, never over it.
// The first touch shows them; a key or a gamepad hides them.
(function () {
  'use strict';
  // The console's numbers (platform/Buttons.h): the d-pad's ways clockwise from the right, as
  // the finger's angle (y down) picks them, and the buttons.
  var WAYS_BY_ANGLE = [6, 5, 4, 3, 2, 1, 0, 7];
  var WAYS = [{ name: 'Up', way: 0, mark: '\u25b2' }, { name: 'Left', way: 2, mark: '\u25c0' },
    { name: 'Right', way: 6, mark: '\u25b6' }, { name: 'Down', way: 4, mark: '\u25bc' }];
  var FACE = [{ name: 'Y', button: 15 }, { name: 'X', button: 14 }, { name: 'B', button: 13 },
    { name: 'A', button: 12 }];
  var MENU_LEFT = [{ name: 'Select', button: 9 }, { name: 'Start', button: 8 }];
  var MENU_RIGHT = [{ name: 'Hint', button: 19 }, { name: 'Help', button: 20 },
    { name: 'Undo', button: 21 }];
  var SIZE = 52; // CSS pixels of a button: at least 44 on every screen
  var GAP = 6;
  var PAD = 3 * SIZE; // the d-pad's square and the face buttons' diamond
  var MARGIN = PAD + 2 * GAP; // the width kept beside the picture in landscape
  var BELOW = PAD + SIZE + 4 * GAP; // the height kept below it in portrait

  var style = document.createElement('style');
  style.textContent = [
    'html, body { overscroll-behavior: none; -webkit-user-select: none; user-select: none;',
    '  -webkit-touch-callout: none; -webkit-tap-highlight-color: transparent; }',
    '#canvas, #touch, #touch * { touch-action: none; }',
    '#touch { position: absolute; inset: 0; pointer-events: none; }',
    '#touch[hidden] { display: none; }',
    '#touch button { position: absolute; pointer-events: auto; width: ' + SIZE + 'px;',
    '  height: ' + SIZE + 'px; margin: 0; padding: 0; border: 2px solid #b39ddb;',
    '  border-radius: 10px; background: rgba(29, 27, 46, 0.9); color: #fff;',
    '  font: bold 18px sans-serif; line-height: 1; display: flex; flex-direction: column;',
    '  align-items: center; justify-content: center; }',
    '#touch button.held { background: #b39ddb; color: #1d1b2e; }',
    '#touch button small { font: 10px sans-serif; margin-top: 2px; white-space: nowrap; }',
    '#dpad { position: absolute; pointer-events: auto; width: ' + PAD + 'px; height: ' + PAD +
      'px; }',
    '#touch button.menu { width: ' + (SIZE + 12) + 'px; height: 44px; font-size: 13px; }',
  ].join('\n');
  document.head.appendChild(style);

  var layer = document.createElement('div');
  layer.id = 'touch';
  layer.hidden = true;
  document.body.appendChild(layer);

  function game(name) {
    return window.Module && Module['_' + name];
  }
  function press(button, down) {
    var call = game('pentacove_press');
    if (call) call(button, down ? 1 : 0);
  }

  function makeButton(entry, className) {
    var element = document.createElement('button');
    element.type = 'button';
    element.setAttribute('aria-label', entry.name);
    element.className = className;
    var mark = document.createElement('b');
    mark.textContent = entry.mark || entry.name;
    element.appendChild(mark);
    if (entry.button !== undefined) {
      element.appendChild(document.createElement('small'));
      element.dataset.button = entry.button;
    }
    layer.appendChild(element);
    entry.element = element;
    return element;
  }
  // The d-pad's whole square takes touches, its corners and middle too, under its four buttons.
  var padArea = document.createElement('div');
  padArea.id = 'dpad';
  layer.appendChild(padArea);
  WAYS.forEach(function (way) { makeButton(way, 'way'); });
  FACE.concat(MENU_LEFT, MENU_RIGHT).forEach(function (entry) {
    makeButton(entry, MENU_LEFT.indexOf(entry) >= 0 || MENU_RIGHT.indexOf(entry) >= 0 ?
      'menu' : 'face');
  });

  // Each finger on a button holds it until it lifts; several fingers hold several buttons.
  var heldBy = {}; // touch identifier -> button number
  function buttonTouch(event) {
    var element = event.currentTarget;
    var button = Number(element.dataset.button);
    Array.prototype.forEach.call(event.changedTouches, function (touch) {
      if (event.type === 'touchstart') {
        heldBy[touch.identifier] = button;
        press(button, true);
      } else if (heldBy[touch.identifier] === button) {
        delete heldBy[touch.identifier];
        press(button, false);
      }
    });
    element.classList.toggle('held', Object.keys(heldBy).some(function (id) {
      return heldBy[id] === button;
    }));
    event.preventDefault();
  }
  FACE.concat(MENU_LEFT, MENU_RIGHT).forEach(function (entry) {
    ['touchstart', 'touchend', 'touchcancel'].forEach(function (kind) {
      entry.element.addEventListener(kind, buttonTouch, { passive: false });
    });
  });

  // The d-pad is one area: the way is the finger's angle from its middle, eight sectors of 45
  // degrees; the finger slides from way to way without lifting. Near the middle it holds none.
  var padCentre = { x: 0, y: 0 };
  var padFinger = null;
  var padWay = -1;
  function wayAt(touch) {
    var dx = touch.clientX - padCentre.x;
    var dy = touch.clientY - padCentre.y;
    if (dx * dx + dy * dy < (SIZE / 3) * (SIZE / 3)) return -1;
    var sector = Math.round(Math.atan2(dy, dx) / (Math.PI / 4));
    return WAYS_BY_ANGLE[(sector + 8) % 8];
  }
  function holdWay(way) {
    if (way === padWay) return;
    if (way >= 0) press(way, true); // the game lets go of the way held before
    else press(padWay, false);
    padWay = way;
    WAYS.forEach(function (entry) {
      entry.element.classList.toggle('held', way >= 0 && isPartOf(way, entry.way));
    });
  }
  // Whether a way (a diagonal too) leans towards one of the four marked ways.
  function isPartOf(way, marked) {
    return way === marked || (way + 1) % 8 === marked || (way + 7) % 8 === marked;
  }
  function padTouch(event) {
    Array.prototype.forEach.call(event.changedTouches, function (touch) {
      if (event.type === 'touchstart' && padFinger === null) padFinger = touch.identifier;
      if (touch.identifier !== padFinger) return;
      if (event.type === 'touchend' || event.type === 'touchcancel') {
        padFinger = null;
        holdWay(-1);
      } else {
        holdWay(wayAt(touch));
      }
    });
    event.preventDefault();
  }
  WAYS.map(function (entry) { return entry.element; }).concat(padArea).forEach(function (part) {
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (kind) {
      part.addEventListener(kind, padTouch, { passive: false });
    });
  });

  // What each button does on the screen at hand, from the screen's own button table, in a word
  // or two where it fits ("Turn", "Mirror", "Pick up").
  function shortLabel(words) {
    var all = words.replace(/[,.]/g, '').split(' '), kept = [];
    all.every(function (word) {
      if ((kept.concat(word)).join(' ').length > 8) return false;
      kept.push(word);
      return true;
    });
    if (kept.length < all.length)
      while (kept.length > 1 && /^(the|a|to|on|of)$/.test(kept[kept.length - 1])) kept.pop();
    return kept.join(' ');
  }
  var labelledScreen = null;
  function refreshLabels() {
    var screen = game('pentacove_screen');
    if (!screen || !window.UTF8ToString && !Module.UTF8ToString) return;
    var now = screen();
    if (now === labelledScreen) return;
    labelledScreen = now;
    var text = Module.UTF8ToString || window.UTF8ToString;
    FACE.concat(MENU_LEFT, MENU_RIGHT).forEach(function (entry) {
      var label = shortLabel(text(game('pentacove_label')(entry.button)));
      entry.element.querySelector('small').textContent = label === entry.name ? '' : label;
    });
  }

  // The layout: beside the picture in landscape, below it in portrait.
  function place(entry, x, y) {
    entry.element.style.left = x + 'px';
    entry.element.style.top = y + 'px';
  }
  function layout() {
    var stage = document.getElementById('stage');
    var width = window.innerWidth, height = window.innerHeight;
    var landscape = width >= height;
    var shown = !layer.hidden;
    // The stage, where the page fits the picture, gives the controls their margins.
    stage.style.marginLeft = shown && landscape ? MARGIN + 'px' : '';
    stage.style.marginRight = shown && landscape ? MARGIN + 'px' : '';
    stage.style.marginBottom = shown && !landscape ? BELOW + 'px' : '';
    if (shown) {
      var padLeft = GAP, padTop, faceLeft = width - GAP - PAD, menuTop;
      if (landscape) {
        padTop = Math.max(GAP, (height - PAD - 2 * 50 - GAP) / 2);
        menuTop = padTop + PAD + GAP;
      } else {
        padTop = height - BELOW + GAP;
        menuTop = padTop + PAD + 2 * GAP;
      }
      place(WAYS[0], padLeft + SIZE, padTop);
      place(WAYS[1], padLeft, padTop + SIZE);
      place(WAYS[2], padLeft + 2 * SIZE, padTop + SIZE);
      place(WAYS[3], padLeft + SIZE, padTop + 2 * SIZE);
      padCentre = { x: padLeft + PAD / 2, y: padTop + PAD / 2 };
      padArea.style.left = padLeft + 'px';
      padArea.style.top = padTop + 'px';
      place(FACE[0], faceLeft + SIZE, padTop);
      place(FACE[1], faceLeft, padTop + SIZE);
      place(FACE[2], faceLeft + 2 * SIZE, padTop + SIZE);
      place(FACE[3], faceLeft + SIZE, padTop + 2 * SIZE);
      // In landscape a margin holds two menu buttons a row; below the picture, all in one.
      var menuWidth = SIZE + 12 + GAP, perRow = landscape ? 2 : MENU_RIGHT.length;
      MENU_LEFT.forEach(function (entry, i) { place(entry, padLeft + i * menuWidth, menuTop); });
      var right = width - GAP - perRow * menuWidth + GAP;
      MENU_RIGHT.forEach(function (entry, i) {
        place(entry, right + (i % perRow) * menuWidth, menuTop + Math.floor(i / perRow) * 50);
      });
    }
  }

  function show(on) {
    if (layer.hidden === !on) return;
    layer.hidden = !on;
    // The keyboard's line of controls gives its place to the buttons.
    var keysLine = document.getElementById('controls');
    if (keysLine) keysLine.style.display = on ? 'none' : '';
    if (!on) {
      heldBy = {};
      padFinger = null;
      padWay = -1;
      var release = game('pentacove_release_all');
      if (release) release();
    }
    layout();
  }

  // A touch anywhere shows the controls.
  window.addEventListener('touchstart', function () { show(true); },
    { capture: true, passive: true });

  // The picture's place on the page in CSS pixels: the page draws it inside its canvas, in the
  // canvas's box `pictureBox` of device pixels.
  function pictureRect() {
    var canvas = document.getElementById('canvas');
    var rect = canvas.getBoundingClientRect();
    var box = canvas.pictureBox || [0, 0, canvas.width, canvas.height];
    var ratio = canvas.width / (rect.width || 1);
    return { left: rect.left + box[0] / ratio, top: rect.top + box[1] / ratio,
      width: box[2] / ratio, height: box[3] / ratio };
  }
  window.pentacovePictureRect = pictureRect;

  // The mouse and the fingers on the picture are the game's pointer, given to it in the
  // picture's own pixels (Module._pentacove_pointer): SDL would place them on the whole canvas.
  // The first finger down is the pointer; other fingers on the picture are not.
  function toGame(action, button, clientX, clientY, shift, finger) {
    var call = game('pentacove_pointer');
    if (!call) return;
    var rect = pictureRect();
    call(action, button, Math.floor((clientX - rect.left) * 320 / rect.width),
      Math.floor((clientY - rect.top) * 240 / rect.height), shift ? 1 : 0, finger ? 1 : 0);
  }
  var pictureFinger = null;
  function fingerOnPicture(event) {
    if (event.target !== document.getElementById('canvas')) return;
    event.stopPropagation();
    event.preventDefault();
    Array.prototype.forEach.call(event.changedTouches, function (touch) {
      if (event.type === 'touchstart' && pictureFinger === null) pictureFinger = touch.identifier;
      if (touch.identifier !== pictureFinger) return;
      toGame(0, 0, touch.clientX, touch.clientY, false, true);
      if (event.type === 'touchstart') toGame(1, 1, touch.clientX, touch.clientY, false, true);
      if (event.type === 'touchend' || event.type === 'touchcancel') {
        toGame(2, 1, touch.clientX, touch.clientY, false, true);
        pictureFinger = null;
      }
    });
  }
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (kind) {
    window.addEventListener(kind, fingerOnPicture, { capture: true, passive: false });
  });
  // The mouse: over the picture, and a button let go anywhere once it was pressed on it.
  var mouseButtons = 0;
  var MOUSE_BUTTONS = [1, 2, 3]; // the DOM's 0 left, 1 middle, 2 right
  function mouseOnPicture(event) {
    var onCanvas = event.target === document.getElementById('canvas');
    if (!onCanvas && !(event.type === 'mouseup' && mouseButtons)) return;
    event.stopPropagation();
    if (event.type !== 'mousemove') event.preventDefault();
    var button = MOUSE_BUTTONS[event.button] || 0;
    if (event.type === 'mousemove') {
      toGame(0, 0, event.clientX, event.clientY, event.shiftKey, false);
    } else if (event.type === 'mousedown' && button) {
      mouseButtons |= 1 << button;
      toGame(1, button, event.clientX, event.clientY, event.shiftKey, false);
    } else if (event.type === 'mouseup' && button) {
      mouseButtons &= ~(1 << button);
      toGame(2, button, event.clientX, event.clientY, event.shiftKey, false);
    }
  }
  ['mousemove', 'mousedown', 'mouseup'].forEach(function (kind) {
    window.addEventListener(kind, mouseOnPicture, { capture: true });
  });
  window.addEventListener('wheel', function (event) {
    if (event.target !== document.getElementById('canvas')) return;
    event.stopPropagation();
    event.preventDefault();
    if (event.deltaY) toGame(3, event.deltaY < 0 ? 1 : -1, event.clientX, event.clientY,
      event.shiftKey, false);
  }, { capture: true, passive: false });

  window.addEventListener('keydown', function () { show(false); }, { capture: true });
  window.addEventListener('gamepadconnected', function () { show(false); });
  // No long-press menu, no pinch zoom and no double-tap zoom on the page.
  window.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });
  document.addEventListener('dblclick', function (event) { event.preventDefault(); });
  window.addEventListener('resize', function () {
    if (!layer.hidden) layout();
  });

  function tick() {
    if (!layer.hidden) {
      refreshLabels();
      var pads = navigator.getGamepads ? navigator.getGamepads() : [];
      for (var i = 0; i < pads.length; ++i)
        if (pads[i] && pads[i].buttons.some(function (b) { return b.pressed; })) show(false);
    }
    window.requestAnimationFrame(tick);
  }
  window.requestAnimationFrame(tick);
  window.PentacoveControls = { show: show, layout: layout };
})();
