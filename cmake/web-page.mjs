// Makes the page's index.html: the page as written, with the program's icon
// carried inside it, so that the browser fetches nothing after the page
// has loaded (it asks for a tab's icon only then).
//   node web-page.mjs INDEX.html ICON.svg OUTPUT.html
import { readFileSync, writeFileSync } from 'node:fs';

const [page, icon, output] = process.argv.slice(2);
const kIconLink = 'href="fraction-quiz.svg"';
const html = readFileSync(page, 'utf8');
if (!html.includes(kIconLink)) throw new Error(`${page} names its icon otherwise than ${kIconLink}`);
const svg = readFileSync(icon, 'utf8').replace(/<!--[\s\S]*?-->\s*/g, '').trim();
const url = 'data:image/svg+xml,' + encodeURIComponent(svg).replace(/%20/g, ' ');
writeFileSync(output, html.replace(kIconLink, `href="${url}"`));
