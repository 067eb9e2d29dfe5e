// Runs before the program starts: the fonts are asked for at once, while the
// WebAssembly is being compiled, and the program waits for the one of the
// first screen, so that the introduction and «Старт!» are measured in the
// letters they keep, and drawn in them first. The bold ones, which only the exercises use, come
// while the introduction is read; the form is measured anew when they have
// (WebPage.js). All three are asked for before the page's load event, which
// waits for them: no request follows it.
var fqFontsLoaded = Promise.resolve();
if (document.fonts) {
  fqFontsLoaded = document.fonts.load('16px P052', 'Тест').catch(function () {});
  for (const face of ['bold 16px P052', 'italic bold 16px P052']) {
    document.fonts.load(face, 'Тест').catch(function () {});
  }
}
// The introduction is drawn in it before the program runs: the frame after
// the font has come draws it, and the program starts in a task after that
// frame, or after a tenth of a second in a tab not drawn at all. «Старт!»
// has the focus and its description from the page itself, for a screen
// reader told of the page's load before the program has started.
var fqFirstScreenDrawn = fqFontsLoaded.then(function () {
  return new Promise(function (drawn) {
    requestAnimationFrame(function () {
      setTimeout(drawn, 0);
    });
    setTimeout(drawn, 100);
  });
});
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  addRunDependency('fonts');
  fqFirstScreenDrawn.then(function () {
    removeRunDependency('fonts');
  });
});
