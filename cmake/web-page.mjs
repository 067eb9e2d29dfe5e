// Makes the page's index.html and page.css: the page as written, with the
// program's icon carried inside it, so that the browser fetches nothing
// after the page has loaded (it asks for a tab's icon only then), and the
// first screen that FIRST_SCREEN.js writes from the window's layout data,
// its elements in the page and where they stand in the style.
//   node web-page.mjs INDEX.html PAGE.css ICON.svg FIRST_SCREEN.js OUTPUT_DIR
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [page, style, icon, firstScreen, output] = process.argv.slice(2);
const written = (what) => execFileSync(process.execPath, [firstScreen, what], { encoding: 'utf8' });
const replaced = (text, marker, by) => {
    if (!text.includes(marker)) throw new Error(`${page} holds no ${marker}`);
    return text.replace(marker, by);
};

const svg = readFileSync(icon, 'utf8').replace(/<!--[\s\S]*?-->\s*/g, '').trim();
const url = 'data:image/svg+xml,' + encodeURIComponent(svg).replace(/%20/g, ' ');
let html = readFileSync(page, 'utf8');
html = replaced(html, 'href="fraction-quiz.svg"', `href="${url}"`);
html = replaced(html, '<!-- the first screen -->', written('html').trim());
writeFileSync(path.join(output, 'index.html'), html);
writeFileSync(path.join(output, 'page.css'), readFileSync(style, 'utf8') + '\n' + written('css'));
