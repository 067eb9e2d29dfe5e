// Runs before the program starts: the page's own font is loaded first, so
// that the form is measured and first painted in the letters it keeps.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (!document.fonts) return;
  addRunDependency('fonts');
  const faces = ['16px P052', 'bold 16px P052', 'italic bold 16px P052'];
  Promise.all(faces.map(function (face) {
    return document.fonts.load(face, 'Тест');
  })).catch(function () {}).then(function () {
    removeRunDependency('fonts');
  });
});
