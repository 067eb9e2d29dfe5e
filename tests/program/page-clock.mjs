// Moves the clock of the page in a browser on, as a sleep of the computer
// does, by the offset in seconds ("+250") that the test writes into
// CLOCK_FILE: through the browser's remote protocol (WebDriver BiDi for
// Firefox, the DevTools protocol for Chromium) the page's date runs ahead of
// its monotonic clock by the time slept, which the page counts as a sleep,
// and the page is told that it is shown again, as after a sleep. Runs until
// it is ended.
//   FQ_DRIVER_DIR=... node page-clock.mjs ws://HOST:PORT firefox|chromium CLOCK_FILE
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [endpoint, browserName, clockFile] = process.argv.slice(2);
const require = createRequire(path.join(process.env.FQ_DRIVER_DIR, 'node_modules', 'index.js'));
const puppeteer = require('puppeteer-core');

// The page keeps the window's own size: no viewport of the driver's.
const browser = await puppeteer.connect({
    ...(browserName === 'firefox'
        ? { browserWSEndpoint: `${endpoint}/session`, protocol: 'webDriverBiDi' }
        : { browserURL: endpoint.replace('ws:', 'http:') }),
    defaultViewport: null,
});
const pages = await browser.pages();
const page = pages.find((one) => one.url().endsWith('/index.html'));
if (!page) throw new Error(`no page of the test among ${pages.map((one) => one.url())}`);

function sleep(slept) {
    if (!window.fqSlept) {
        const date = Date.now;
        window.fqSlept = { ms: 0 };
        Date.now = () => date() + window.fqSlept.ms;
    }
    window.fqSlept.ms = slept;
    document.dispatchEvent(new Event('visibilitychange'));
}

let told = '+0';
for (;;) {
    const offset = readFileSync(clockFile, 'utf8').trim();
    if (offset !== told) {
        await page.evaluate(sleep, Number(offset) * 1000);
        told = offset;
        console.log(`the page slept ${offset} s`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
}
