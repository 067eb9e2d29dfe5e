// The page's side of the web backend: the DOM elements of the controls, the
// page's own events, the error box and the timers. The C++ side
// (WebHandles.h) calls the fq_ functions; the page calls back the exported
// _fq_on_ functions of WebApplication.cpp.
//
// Texts are set as text (textContent, value), never as markup.

mergeInto(LibraryManager.library, {
  $Page: {
    elements: [null], // by number; 0 is none
    timers: [null],
    ticks: null, // a MessageChannel: a task of its own, outside any timer's
    tickQueue: [],
    painted: false, // the form has been painted since it was shown
    canvas: null,
    canvasFont: '',
    lineHeights: null, // by font
    unlined: [], // labels and group boxes waiting for the height of their font's line
    focusing: [], // the elements the focus moves to once the handler has run
    leaving: [], // the controls the focus has left, about to hide
    described: null, // the controls whose description changed unfocused

    element: function (id) {
      return Page.elements[id];
    },

    // The element of the first screen that the program's control of the
    // tag and name takes over: the form, then its controls, each once.
    // The style the first screen placed it with goes with the form's.
    takeOver: function (tag, parent, name) {
      const scope = parent ? Page.elements[parent] : document.querySelector('.fq-first');
      if (!scope || (parent && !scope.fqFirst)) return null;
      const element = [...scope.children].find(
        (one) => one.dataset.name === name && one.tagName === tag.toUpperCase() && !one.id);
      if (!element) return null;
      if (!parent) {
        element.fqFirst = true;
        scope.classList.remove('fq-first');
      }
      return element;
    },

    // The element itself is where a control stands; a group box's controls
    // stand in its client area, under its frame and title.
    client: function (id) {
      const element = Page.elements[id];
      return element.fqClient || element;
    },

    // The focus moves once the program's handler has run, to the last
    // control it gave the focus that can take it: a screen reader hears of
    // the control once, as the handler left it (its text, its description,
    // whether it is read only), not of each change after the move.
    moveFocus: function () {
      const elements = Page.focusing.map(Page.remake);
      Page.focusing = [];
      Page.described.clear();
      for (const element of elements) {
        if (element.isConnected) element.focus({preventScroll: true});
      }
      for (const element of elements) Page.selectWhenFocused(element);
      if (elements.includes(document.activeElement)) Page.reveal(document.activeElement);
    },

    // A box whose description changed while it was not focused, and that
    // the focus is moving to, is a new element from now on, the same to
    // the pupil, its text, caret and state kept: a screen reader hears of
    // it with its description, and of no change. Chromium tells of a
    // focus and of the changes made in the same moment in one batch, the
    // focus first, and Orca says the new description with the focus, then
    // again as changed.
    remake: function (element) {
      if (element.tagName !== 'INPUT' || !Page.described.has(element) || element.fqLeaving ||
          !element.isConnected) {
        return element;
      }
      const fresh = element.cloneNode(true);
      for (const key of Object.keys(element)) {
        if (key.startsWith('fq')) fresh[key] = element[key];
      }
      fresh.setSelectionRange(element.selectionStart, element.selectionEnd, element.selectionDirection);
      element.replaceWith(fresh);
      Page.elements[Page.elements.indexOf(element)] = fresh;
      return fresh;
    },

    // The text of a box the focus is moving to is selected as the focus
    // comes, not before: a screen reader told of a selection in a box
    // other than the focused one takes that box for the focus and says it
    // then, over an error box opening, and says nothing when the focus
    // does come.
    selectWhenFocused: function (element) {
      if (!element.fqSelectOnFocus) return;
      element.fqSelectOnFocus = false;
      element.select();
    },

    // A control the focus is leaving is hidden in a task of its own, at
    // the pupil's next key or press or a second after the focus has moved,
    // and neither seen nor pressed in between: a screen reader that has
    // not yet heard of the move when the focused control goes would lose
    // its place. Orca stays in browse mode and takes the keys typed next
    // as its own, or, behind on the events of a marking that shows every
    // verdict, takes the new focus silently for the place it was already
    // and does not say the box.
    leave: function (element) {
      element.classList.add('fq-leaving');
      if ('disabled' in element) element.disabled = true;
      element.fqLeaving = setTimeout(function () {
        Page.gone(element);
      }, 1000);
      Page.leaving.push(element);
    },

    gone: function (element) {
      Page.stay(element);
      element.hidden = true;
      Page.settle(element);
    },

    // A press on the first screen's «Старт!» before the program had loaded
    // (first-screen.js) starts the test once the program has made its form,
    // in the same task: no frame and no screen reader comes between.
    takePress: function (button, id) {
      const first = window.fqFirstScreen;
      if (!first || first.taken) return;
      first.taken = true;
      if (first.pressed) {
        queueMicrotask(function () {
          _fq_on_click(id);
        });
      }
    },

    // The button pressed before the program had loaded says that the test
    // is being made ready until it hides: no screen reader hears it turn
    // back into its caption as the test starts.
    settle: function (element) {
      if (element.fqCaptionText === undefined) return;
      element.textContent = element.fqCaptionText;
      element.fqCaptionText = undefined;
      element.removeAttribute('aria-busy');
    },

    stay: function (element) {
      if (!element.fqLeaving) return;
      Page.leaving = Page.leaving.filter((one) => one !== element);
      clearTimeout(element.fqLeaving);
      element.fqLeaving = 0;
      element.classList.remove('fq-leaving');
      if ('disabled' in element) element.disabled = !!element.fqDisabled;
    },

    // A box or a button not focused is given to screen readers afresh, by
    // the role it has anyway. Firefox keeps the description it last gave
    // a screen reader, and tells of a change only when it is asked next,
    // which is as the focus comes: Orca would say the new description
    // with the focus, then again as changed. A control given afresh has
    // no description told before.
    renew: function (element) {
      const role = {INPUT: 'textbox', BUTTON: 'button'}[element.tagName];
      if (!role) return;
      if (element.getAttribute('role') === role) {
        element.removeAttribute('role');
      } else {
        element.setAttribute('role', role);
      }
    },

    // A status label is a status whose changes are not said; a label with
    // a name of its own is a whole read as one: an exercise. Its text is
    // shown to the eye alone: Orca reads a named group in Chromium by the
    // text it holds, «1)» for an exercise, and by its name only when it
    // holds nothing.
    roleLabel: function (element) {
      if (element.fqStatus) {
        element.setAttribute('role', 'status');
        element.setAttribute('aria-live', 'off');
        return;
      }
      element.removeAttribute('aria-live');
      const named = element.hasAttribute('aria-label');
      if (named) {
        element.setAttribute('role', 'group');
      } else {
        element.removeAttribute('role');
      }
      if (named && !element.fqText) {
        const text = document.createElement('span');
        text.setAttribute('aria-hidden', 'true');
        text.textContent = element.textContent;
        element.replaceChildren(text);
        element.fqText = text;
      } else if (!named && element.fqText) {
        element.textContent = element.fqText.textContent;
        element.fqText = null;
      }
    },

    // A group box is named by a name of its own, or else by its title. A
    // title that repeats the page's heading names nothing and is not read
    // again: the heading has said it.
    nameGroup: function (element) {
      const caption = element.fqCaption;
      const form = element.closest('main');
      const heading = form && form.fqHeading;
      const repeats = !!heading && caption.textContent.trim() === heading.textContent;
      if (repeats) {
        caption.setAttribute('aria-hidden', 'true');
      } else {
        caption.removeAttribute('aria-hidden');
      }
      if (repeats || element.hasAttribute('aria-label')) {
        element.removeAttribute('aria-labelledby');
      } else {
        element.setAttribute('aria-labelledby', caption.id);
      }
    },

    // The box closed gives the page back at once, before the browser has
    // told of the closing: the pupil sees and types in the box it named.
    closeError: function (box) {
      box.close();
      if (box.fqGiveBack) box.fqGiveBack();
    },

    // The error box stands over the page, which no click reaches while it
    // is open. The page leaves a screen reader's view a moment after the
    // focus has come to «OK», not with it: a reader whose focus goes with
    // the page would take the box for the place it was already and not
    // say it (Orca in Chromium and, at times, in Firefox), as it does
    // with a modal dialog's.
    reachBehind: function (box, reached) {
      clearTimeout(box.fqOutOfView);
      for (const page of document.querySelectorAll('.fq-page')) {
        page.classList.toggle('fq-behind', !reached);
        if (reached) page.inert = false;
      }
      if (reached) return;
      box.fqOutOfView = setTimeout(function () {
        for (const page of document.querySelectorAll('.fq-page')) page.inert = true;
      }, 150);
    },

    // A task after every task waiting now, timers of the page included.
    post: function (task) {
      Page.tickQueue.push(task);
      Page.ticks.port2.postMessage(0);
    },

    // Keys, clicks and touches reach a timer whose time is up first, as
    // does the page coming back into view: a test whose ten minutes ran out
    // while its tab was hidden is marked before any key reaches a box.
    listen: function () {
      Page.ticks = new MessageChannel();
      Page.lineHeights = new Map();
      Page.described = new Set();
      Page.ticks.port1.onmessage = function () {
        const task = Page.tickQueue.shift();
        if (task) task();
      };
      const due = function () {
        _fq_on_input();
      };
      for (const type of ['keydown', 'keypress', 'beforeinput', 'input', 'paste', 'cut', 'drop',
                          'pointerdown', 'mousedown', 'touchstart', 'compositionstart']) {
        window.addEventListener(type, due, true);
      }
      for (const type of ['keydown', 'pointerdown']) {
        window.addEventListener(type, function () {
          for (const element of Page.leaving) Page.gone(element);
        }, true);
      }
      document.addEventListener('visibilitychange', due, true);
      window.addEventListener('focus', due, true);
      window.addEventListener('pageshow', due, true);
      // Tab and Shift+Tab go round the form's own order.
      window.addEventListener('keydown', function (event) {
        if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey) return;
        // The error box's one button keeps the keyboard while it is open.
        if (document.querySelector('dialog[open]')) {
          event.preventDefault();
          return;
        }
        if (_fq_on_tab(event.shiftKey ? 1 : 0)) event.preventDefault();
      });
      // Reloading, closing or leaving the page asks first while the form
      // would not close: the browser's own question.
      window.addEventListener('beforeunload', function (event) {
        if (!_fq_on_leave()) {
          event.preventDefault();
          event.returnValue = '';
        }
      });
      window.addEventListener('resize', Page.fit);
      // The bold fonts come while the introduction is read, after the
      // exercises may have been measured in others.
      if (document.fonts) document.fonts.addEventListener('loadingdone', Page.fontsCame);
      // The on-screen keyboard narrows the visual viewport: the box being
      // typed in stays above it.
      if (window.visualViewport) {
        window.visualViewport.addEventListener('resize', function () {
          if (document.activeElement) Page.reveal(document.activeElement);
        });
      }
      Page.makeBoxes();
    },

    // What the page shows besides the form: the error box, and the region
    // whose text a screen reader says as it changes.
    makeBoxes: function () {
      const status = document.createElement('div');
      status.id = 'fq-status';
      status.className = 'fq-offscreen';
      // A live region, and no status bar, which a screen reader would name
      // at the top of the page whether it says anything or not.
      status.setAttribute('aria-live', 'polite');
      status.setAttribute('aria-atomic', 'true');
      const box = document.createElement('dialog');
      box.id = 'fq-error';
      // A plain dialog named by its title, whose text is told with «OK»,
      // where the focus opens, so that it is said whichever way a screen
      // reader takes the box. An alert dialog would have Chromium tell it
      // again, as an alert shown.
      box.setAttribute('aria-labelledby', 'fq-error-title');
      const title = document.createElement('p');
      title.id = 'fq-error-title';
      title.className = 'fq-error-title';
      const text = document.createElement('p');
      text.id = 'fq-error-text';
      text.className = 'fq-error-text';
      const buttons = document.createElement('div');
      buttons.className = 'fq-error-buttons';
      const ok = document.createElement('button');
      ok.type = 'button';
      ok.className = 'fq-error-ok';
      ok.setAttribute('aria-describedby', 'fq-error-text');
      ok.textContent = 'OK';
      ok.addEventListener('click', function () {
        Page.closeError(box);
      });
      // A click elsewhere, on the box or beside it, leaves the focus on «OK»;
      // Escape closes the box, as Enter and a click on «OK» do.
      document.addEventListener('mousedown', function (event) {
        if (box.open && event.target !== ok) event.preventDefault();
      }, true);
      box.addEventListener('keydown', function (event) {
        if (event.key !== 'Escape') return;
        event.preventDefault();
        Page.closeError(box);
      });
      buttons.appendChild(ok);
      box.append(title, text, buttons);
      // Before the form, the first screen's included, as before any form
      // the program makes.
      const form = document.querySelector('.fq-first');
      if (form) form.before(status, box);
      else document.body.append(status, box);
    },

    // The form scales as a whole to a viewport narrower than itself; the
    // browser draws the scaled text and frames afresh, sharp at any device
    // pixel ratio.
    // The form is told when the room changes, and may take another size.
    fit: function () {
      const form = document.querySelector('main.fq-form');
      if (!form) return;
      const room = Page.room();
      const told = form.fqRoom;
      form.fqRoom = room;
      if (told !== undefined && told !== room) _fq_on_room(Page.elements.indexOf(form));
      const page = form.parentElement;
      const width = form.fqWidth;
      const height = form.fqHeight;
      const scale = Math.min(1, room / width);
      form.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
      page.style.width = Math.floor(width * scale) + 'px';
      page.style.height = Math.floor(height * scale) + 'px';
    },

    // The width the page has for the form: the visual viewport's at a
    // scale of 1, less the page's margins. A mobile browser's innerWidth
    // takes in a page wider than the device, and reads 1000 on a tablet
    // held upright. Read without laying out the page.
    room: function () {
      const viewport = window.visualViewport;
      const width = viewport ? viewport.width * viewport.scale : window.innerWidth;
      return Math.floor(width) - 2 * 8;
    },

    // A control the focus has gone to is scrolled into the middle of the
    // viewport when it is not wholly inside it.
    reveal: function (element) {
      if (!element.closest('.fq-form')) return;
      const box = element.getBoundingClientRect();
      const viewport = window.visualViewport;
      const top = viewport ? viewport.offsetTop : 0;
      const bottom = top + (viewport ? viewport.height : window.innerHeight);
      if (box.top < top || box.bottom > bottom) {
        element.scrollIntoView({block: 'center', inline: 'nearest'});
      }
    },

    // The canvas text is measured on, without laying out the page.
    context: function (font) {
      if (!Page.canvas) Page.canvas = document.createElement('canvas').getContext('2d');
      if (Page.canvasFont !== font) {
        Page.canvas.font = font;
        Page.canvasFont = font;
      }
      return Page.canvas;
    },

    // The height of a line of text in each font, as a label lays it out in
    // this browser; measured once for each font, since measuring lays out
    // the page. The fonts not measured yet are measured together, with
    // those the waiting controls need, in one layout with the EXTRA probes,
    // whose heights it returns.
    measureLines: function (fonts, extra) {
      const wanted = new Set(fonts);
      for (const waiting of Page.unlined) wanted.add(waiting.font);
      const probes = [];
      for (const font of wanted) {
        if (Page.lineHeights.has(font)) continue;
        const probe = document.createElement('span');
        probe.className = 'fq-probe';
        probe.style.font = font;
        probe.textContent = 'Ág';
        probes.push({font: font, probe: probe});
      }
      document.body.append(...probes.map((one) => one.probe), ...extra);
      for (const one of probes) {
        Page.lineHeights.set(one.font, Math.ceil(one.probe.getBoundingClientRect().height));
      }
      const heights = extra.map((probe) => probe.getBoundingClientRect().height);
      for (const one of probes) one.probe.remove();
      for (const probe of extra) probe.remove();
      const waiting = Page.unlined;
      Page.unlined = [];
      for (const one of waiting) one.apply(Page.lineHeights.get(one.font));
      return heights;
    },

    // A font has come: every line and text is measured anew, and each form
    // is told.
    fontsCame: function () {
      Page.lineHeights.clear();
      Page.canvas = null;
      Page.canvasFont = '';
      for (const element of Page.elements) {
        if (element && element.fqFont) Page.lineUp(element);
      }
      Page.elements.forEach(function (element, id) {
        if (element && element.tagName === 'MAIN') _fq_on_fonts(id);
      });
    },

    // A label takes the height of its font's line; a group box's frame
    // starts under its title.
    lineUp: function (element) {
      if (element.classList.contains('fq-label')) {
        Page.whenLined(element.fqFont, function (line) {
          element.style.lineHeight = line + 'px';
        });
      }
      if (element.fqCaption) {
        Page.whenLined(element.fqFont, function (line) {
          element.firstChild.style.top = line + 'px';
        });
      }
    },

    lineHeight: function (font) {
      if (!Page.lineHeights.has(font)) Page.measureLines([font], []);
      return Page.lineHeights.get(font);
    },

    // The control takes the height of its font's line once that is
    // measured: with the next measurement, or before the page is next
    // drawn, whichever comes first.
    whenLined: function (font, apply) {
      if (Page.lineHeights.has(font)) {
        apply(Page.lineHeights.get(font));
        return;
      }
      if (!Page.unlined.length) {
        queueMicrotask(function () {
          if (Page.unlined.length) Page.measureLines([], []);
        });
      }
      Page.unlined.push({font: font, apply: apply});
    },
  },

  fq_listen__deps: ['$Page'],
  fq_listen: function () {
    Page.listen();
  },

  fq_make__deps: ['$Page'],
  fq_make: function (kind, parent, name) {
    const tags = ['main', 'span', 'input', 'button', 'div'];
    const first = Page.takeOver(tags[kind], parent, UTF8ToString(name));
    const element = first || document.createElement(tags[kind]);
    const id = Page.elements.length;
    Page.elements.push(element);
    element.id = 'control-' + id;
    element.dataset.name = UTF8ToString(name);
    element.classList.add(['fq-form', 'fq-label', 'fq-edit', 'fq-button', 'fq-group'][kind]);
    if (kind === 2) {
      element.type = 'text';
      // A keyboard of digits and signs on a touch screen; nothing the
      // browser would add, correct or remember.
      element.inputMode = 'numeric';
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocapitalize', 'off');
      element.setAttribute('autocorrect', 'off');
    } else if (kind === 3) {
      element.type = 'button';
      element.addEventListener('click', function () {
        _fq_on_click(id);
      });
      // A click presses a button that is no tab stop without giving it
      // the focus.
      element.addEventListener('mousedown', function (event) {
        if (element.tabIndex < 0) event.preventDefault();
      });
    } else if (kind === 4) {
      element.setAttribute('role', 'group');
      const frame = document.createElement('div');
      frame.className = 'fq-frame';
      const caption = document.createElement('span');
      caption.className = 'fq-caption';
      caption.id = element.id + '-caption';
      element.setAttribute('aria-labelledby', caption.id);
      const area = document.createElement('div');
      area.className = 'fq-area';
      element.append(frame, caption, area);
      element.fqCaption = caption;
      element.fqClient = area;
    }
    if (kind === 0) {
      element.tabIndex = -1;
      // A click on the form beside its boxes and buttons, on a label or
      // on an empty part of it, takes no focus from the box being typed
      // in: a second click of a double click on «Старт!», say, which lands
      // on the exercises just shown.
      element.addEventListener('mousedown', function (event) {
        if (!event.target.closest('input, button')) event.preventDefault();
      });
      if (!first) {
        const page = document.createElement('div');
        page.className = 'fq-page';
        page.hidden = true;
        page.appendChild(element);
        document.body.appendChild(page);
      }
    } else {
      element.tabIndex = kind === 2 || kind === 3 ? 0 : -1;
      if (kind === 1) element.removeAttribute('tabindex');
      if (!first) Page.client(parent).appendChild(element);
    }
    if (first && kind === 3) Page.takePress(element, id);
    return id;
  },

  fq_remove__deps: ['$Page'],
  fq_remove: function (id) {
    const element = Page.element(id);
    if (!element) return;
    if (element.parentElement && element.parentElement.classList.contains('fq-page')) {
      element.parentElement.remove();
    } else {
      element.remove();
    }
    Page.elements[id] = null;
  },

  fq_set_bounds__deps: ['$Page'],
  fq_set_bounds: function (id, left, top, width, height) {
    const element = Page.element(id);
    const bounds = [left, top, width, height].join();
    // The same bounds again leave the page's layout as it was.
    if (element.fqBounds === bounds) return;
    element.fqBounds = bounds;
    const style = element.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  fq_set_visible__deps: ['$Page'],
  fq_set_visible: function (id, visible) {
    const element = Page.element(id);
    Page.stay(element);
    const losingFocus = Page.focusing.length > 0 && element.contains(document.activeElement);
    if (!visible && losingFocus && !element.hidden) {
      Page.leave(element);
    } else {
      element.hidden = !visible;
      if (!visible) Page.settle(element);
    }
  },

  fq_set_enabled__deps: ['$Page'],
  fq_set_enabled: function (id, enabled) {
    const element = Page.element(id);
    if ('disabled' in element) {
      element.fqDisabled = !enabled;
      element.disabled = !enabled || !!element.fqLeaving;
    } else {
      element.classList.toggle('fq-disabled', !enabled);
      element.toggleAttribute('aria-disabled', !enabled);
    }
  },

  fq_set_font__deps: ['$Page'],
  fq_set_font: function (id, font, underline, color) {
    const element = Page.element(id);
    const style = element.fqCaption ? element.fqCaption.style : element.style;
    const css = UTF8ToString(font);
    style.font = css;
    style.textDecoration = underline ? 'underline' : 'none';
    style.color = '#' + color.toString(16).padStart(6, '0');
    element.fqFont = css;
    Page.lineUp(element);
  },

  fq_set_color__deps: ['$Page'],
  fq_set_color: function (id, color) {
    const element = Page.element(id);
    const css = '#' + color.toString(16).padStart(6, '0');
    element.style.backgroundColor = css;
  },

  fq_set_tab_stop__deps: ['$Page'],
  fq_set_tab_stop: function (id, tabStop) {
    const element = Page.element(id);
    if (element.classList.contains('fq-edit') || element.classList.contains('fq-button')) {
      element.tabIndex = tabStop ? 0 : -1;
    }
  },

  fq_focus__deps: ['$Page'],
  fq_focus: function (id) {
    if (!Page.focusing.length) queueMicrotask(Page.moveFocus);
    Page.focusing.push(Page.element(id));
  },

  fq_focused__deps: ['$Page'],
  fq_focused: function () {
    const takers = Page.focusing.filter((one) => !one.disabled && !one.closest('[hidden]'));
    const element = takers.length ? takers[takers.length - 1] : document.activeElement;
    const index = element ? Page.elements.indexOf(element) : -1;
    return index > 0 ? index : 0;
  },

  fq_set_text__deps: ['$Page'],
  fq_set_text: function (id, text) {
    const element = Page.element(id);
    const value = UTF8ToString(text);
    if (element.fqCaption) {
      element.fqCaption.textContent = value;
      Page.nameGroup(element);
    } else if (element.tagName === 'INPUT') {
      if (element.value !== value) element.value = value;
    } else if (element.tagName === 'MAIN') {
      // The window's caption is the page's title and its heading, which a
      // screen reader finds; the group box shows it.
      document.title = value.trim();
      let heading = element.fqHeading;
      if (!heading) {
        heading = document.createElement('h1');
        heading.className = 'fq-offscreen';
        element.fqHeading = heading;
        element.prepend(heading);
      }
      heading.textContent = value.trim();
    } else if (element.getAttribute('aria-busy') === 'true') {
      element.fqCaptionText = value;
    } else {
      const holder = element.fqText || element;
      if (holder.textContent !== value) holder.textContent = value;
    }
  },

  fq_text__deps: ['$Page'],
  fq_text: function (id) {
    const element = Page.element(id);
    return allocateUTF8(element.tagName === 'INPUT' ? element.value : element.textContent);
  },

  fq_set_word_wrap__deps: ['$Page'],
  fq_set_word_wrap: function (id, wordWrap) {
    Page.element(id).classList.toggle('fq-wrap', !!wordWrap);
  },

  fq_set_clipped__deps: ['$Page'],
  fq_set_clipped: function (id, clipped) {
    Page.element(id).classList.toggle('fq-fitted', !clipped);
  },

  // A decorative label is hidden from screen readers, browse mode included.
  fq_set_decorative__deps: ['$Page'],
  fq_set_decorative: function (id, decorative) {
    if (decorative) {
      Page.element(id).setAttribute('aria-hidden', 'true');
    } else {
      Page.element(id).removeAttribute('aria-hidden');
    }
  },

  // One line is measured on a canvas, without laying out the page; a
  // wrapped paragraph by the page's own layout, at its width, in the same
  // layout as the lines of the fonts not measured yet. The lines of the
  // paragraph are counted at a height of its own, which moves no break.
  fq_measure__deps: ['$Page'],
  fq_measure: function (font, text, wrapWidth, width, height) {
    const css = UTF8ToString(font);
    const value = UTF8ToString(text);
    let w = 0;
    let h = 0;
    if (wrapWidth > 0) {
      const counted = 100;
      const probe = document.createElement('div');
      probe.className = 'fq-probe fq-wrap';
      probe.style.font = css;
      probe.style.lineHeight = counted + 'px';
      probe.style.width = wrapWidth + 'px';
      probe.textContent = value;
      const [paragraph] = Page.measureLines([css], [probe]);
      w = wrapWidth;
      h = Page.lineHeights.get(css) * Math.round(paragraph / counted);
    } else {
      const line = Page.lineHeight(css);
      const context = Page.context(css);
      const lines = value.split('\n');
      for (const one of lines) w = Math.max(w, Math.ceil(context.measureText(one).width));
      h = line * lines.length;
    }
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
  },

  fq_set_accessible_name__deps: ['$Page'],
  fq_set_accessible_name: function (id, name) {
    const element = Page.element(id);
    const value = UTF8ToString(name);
    if (value) {
      element.setAttribute('aria-label', value);
    } else {
      element.removeAttribute('aria-label');
    }
    if (element.classList.contains('fq-label')) Page.roleLabel(element);
    if (element.fqCaption) Page.nameGroup(element);
  },

  // The page's status: its text is found whenever a screen reader asks for
  // it, and no change of it is said, as a live region's would be.
  fq_set_status__deps: ['$Page'],
  fq_set_status: function (id, status) {
    const element = Page.element(id);
    element.fqStatus = !!status;
    Page.roleLabel(element);
  },

  // A description stands on the element itself: one that changes before
  // the focus comes to the element is told with the focus, once, and not
  // again after it.
  fq_set_accessible_description__deps: ['$Page'],
  fq_set_accessible_description: function (id, description) {
    const element = Page.element(id);
    const value = UTF8ToString(description);
    // The first screen's description, given again, is no change.
    if (value === (element.getAttribute('aria-description') || '')) return;
    if (value) {
      element.setAttribute('aria-description', value);
    } else {
      element.removeAttribute('aria-description');
    }
    if (element !== document.activeElement) {
      Page.renew(element);
      // A hidden box has told no screen reader of anything: the first
      // test's, written while the introduction is read, is shown as it is.
      if (!element.closest('[hidden]')) Page.described.add(element);
    }
  },

  // A screen reader says the text when it can, without moving the focus.
  fq_announce: function (text) {
    // The news the region already holds is not told again.
    const region = document.getElementById('fq-status');
    const news = UTF8ToString(text);
    if (region && region.textContent !== news) region.textContent = news;
  },

  fq_select_all__deps: ['$Page'],
  fq_select_all: function (id) {
    const box = Page.element(id);
    if (box !== document.activeElement && Page.focusing.includes(box)) {
      box.fqSelectOnFocus = true;
    } else {
      box.select();
    }
  },

  fq_selected_text__deps: ['$Page'],
  fq_selected_text: function (id) {
    const box = Page.element(id);
    if (box.fqSelectOnFocus) return allocateUTF8(box.value);
    return allocateUTF8(box.value.substring(box.selectionStart, box.selectionEnd));
  },

  fq_set_read_only__deps: ['$Page'],
  fq_set_read_only: function (id, readOnly) {
    Page.element(id).readOnly = !!readOnly;
  },

  fq_set_max_length__deps: ['$Page'],
  fq_set_max_length: function (id, characters) {
    const box = Page.element(id);
    if (characters > 0) {
      box.maxLength = characters;
    } else {
      box.removeAttribute('maxlength');
    }
  },

  // The form shows once it has its size; it counts as painted from the
  // frame after the one that first draws it.
  fq_show_form__deps: ['$Page'],
  fq_show_form: function (id, width, height) {
    const form = Page.element(id);
    form.style.width = width + 'px';
    form.style.height = height + 'px';
    form.fqWidth = width;
    form.fqHeight = height;
    if (Page.unlined.length) Page.measureLines([], []);
    form.parentElement.hidden = false;
    Page.fit();
    requestAnimationFrame(function () {
      requestAnimationFrame(function () {
        Page.painted = true;
      });
    });
  },

  fq_room__deps: ['$Page'],
  fq_room: function () {
    return Page.room();
  },

  fq_hide_form__deps: ['$Page'],
  fq_hide_form: function (id) {
    Page.element(id).parentElement.hidden = true;
    Page.painted = false;
  },

  // The error box: a modal dialog over the page, its text plain, «OK»; the
  // focus goes back to the control the error names.
  fq_show_error__deps: ['$Page'],
  fq_show_error: function (title, message, returnFocusTo) {
    const box = document.getElementById('fq-error');
    box.querySelector('.fq-error-title').textContent = UTF8ToString(title);
    box.querySelector('.fq-error-text').textContent = UTF8ToString(message);
    const back = Page.element(returnFocusTo);
    // However the box is closed, the box it names has its text selected,
    // to be typed over.
    box.fqGiveBack = function () {
      box.fqGiveBack = null;
      Page.reachBehind(box, true);
      // the control as it is now, made anew since, it may be
      const back = Page.element(returnFocusTo);
      if (!back || !back.isConnected) return;
      back.focus({preventScroll: true});
      if (back.tagName === 'INPUT') back.select();
    };
    box.onclose = function () {
      if (box.fqGiveBack) box.fqGiveBack();
    };
    // The box it names has its text selected as the focus comes back.
    for (const element of Page.focusing) element.fqSelectOnFocus = false;
    Page.focusing = [];
    // The box it names shows behind it.
    if (back && back.isConnected) Page.reveal(back);
    if (!box.open) {
      box.show();
      Page.reachBehind(box, false);
    }
    box.querySelector('button').focus();
  },

  fq_error_open: function () {
    const box = document.getElementById('fq-error');
    return box && box.open ? 1 : 0;
  },

  fq_confirm: function (question) {
    return window.confirm(UTF8ToString(question)) ? 1 : 0;
  },

  // A timer goes off every `milliseconds`; one of 0 whenever the page has
  // nothing else to do once the form is painted. Each time it is set from a
  // task of its own, not from the timer that went off before: a browser
  // throttles a hidden page's chains of timers to once a minute, but a
  // single timer only to once a second.
  fq_timer_make__deps: ['$Page'],
  fq_timer_make: function () {
    Page.timers.push({generation: 0, handle: 0});
    return Page.timers.length - 1;
  },

  fq_timer_start__deps: ['$Page', 'fq_timer_stop'],
  fq_timer_start: function (id, milliseconds) {
    _fq_timer_stop(id);
    const timer = Page.timers[id];
    const generation = timer.generation;
    const current = function () {
      return timer.generation === generation;
    };
    if (milliseconds === 0) {
      const idle = function () {
        if (!current()) return;
        if (!Page.painted) {
          requestAnimationFrame(function () {
            setTimeout(function () {
              Page.post(idle);
            }, 0);
          });
          return;
        }
        Page.post(idle);
        _fq_on_timer(id);
      };
      Page.post(idle);
      return;
    }
    const arm = function () {
      if (!current()) return;
      timer.handle = setTimeout(function () {
        if (!current()) return;
        Page.post(arm);
        _fq_on_timer(id);
      }, milliseconds);
    };
    Page.post(arm);
  },

  fq_timer_stop__deps: ['$Page'],
  fq_timer_stop: function (id) {
    const timer = Page.timers[id];
    timer.generation++;
    clearTimeout(timer.handle);
  },
});
