// Makes the page's script of a program linked by Emscripten: its script with
// its WebAssembly carried inside, in Base64, since a browser fetches no .wasm
// from file://. The browser decodes it with its own Uint8Array.fromBase64
// where it has one, many times faster than the script's own loop.
//   node web-embed-wasm.mjs PROGRAM.js PROGRAM.wasm OUTPUT.js
import { readFileSync, writeFileSync } from 'node:fs';

const [script, wasm, output] = process.argv.slice(2);
const decoder = `function (text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  var bytes = atob(text);
  var decoded = new Uint8Array(bytes.length);
  for (var i = 0; i < bytes.length; ++i) decoded[i] = bytes.charCodeAt(i);
  return decoded;
}`;
writeFileSync(output, [
    "var Module = typeof Module != 'undefined' ? Module : {};",
    `Module['wasmBinary'] = (${decoder})('${readFileSync(wasm).toString('base64')}');`,
    readFileSync(script, 'utf8'),
].join('\n'));
