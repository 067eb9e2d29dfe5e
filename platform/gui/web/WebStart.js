// Runs before the program starts: the fonts are asked for at once, while the
// WebAssembly is being compiled, and the program waits for the one of the
// first screen, so that the introduction and «Старт!» are measured in the
// letters they keep. The bold ones, which only the exercises use, come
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
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  addRunDependency('fonts');
  fqFontsLoaded.then(function () {
    removeRunDependency('fonts');
  });
});
