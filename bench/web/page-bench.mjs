// The web page's benchmark in headless Chromium, each figure the median of
// RUNS loads from file://, each load in a fresh browser context:
//   first_paint_ms      navigation to the first contentful paint
//   key_ready_ms        navigation to the focus in the first control, which
//                       then takes a key
//   start_handled_ms    a click on «Старт!»: its handlers and the layout of
//                       the exercises they show
//   start_frame_ms      the click to the first frame after it
// The first two for the page and the bare page, the others for the page.
// Each at a viewport the form fits, a laptop's 1280 x 800, and again with
// _scaled at 800 x 600, narrower than the form, which the page then scales
// as a whole; the bare page is narrower than either and never scaled.
//   node page-bench.mjs DRIVER_DIR PACKAGE_DIR BARE_DIR RUNS
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

const [driverDir, packageDir, bareDir, runsText] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(driverDir), 'package.json'));
const puppeteer = require('puppeteer-core');
const runs = Number(runsText) || 21;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const viewports = [['', { width: 1280, height: 800 }], ['_scaled', { width: 800, height: 600 }]];

async function load(browser, folder, viewport) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(() => {
        window.addEventListener('focusin', () => { window.fqFocusAt ??= performance.now(); }, true);
    });
    await page.goto(pathToFileURL(path.join(folder, 'index.html')).href, { waitUntil: 'load' });
    await page.waitForFunction(
        () => window.fqFocusAt && performance.getEntriesByName('first-contentful-paint').length,
        { polling: 5, timeout: 30000 });
    const times = await page.evaluate(() => ({
        paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
        ready: window.fqFocusAt,
    }));
    return { context, page, times };
}

// Once the exercises have been made in the background.
async function start(page) {
    await page.waitForSelector('[data-name="Button2"]', { timeout: 30000 });
    return page.evaluate(() => new Promise((done) => {
        const button = document.querySelector('[data-name="Button1"]');
        let clicked = 0;
        button.addEventListener('click', () => { clicked = performance.now(); }, { capture: true, once: true });
        button.addEventListener('click', () => {
            void document.body.offsetHeight;
            const handled = performance.now() - clicked;
            requestAnimationFrame(() => setTimeout(() => done({ handled, frame: performance.now() - clicked }), 0));
        }, { once: true });
        button.click();
    }));
}

const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--headless=new'],
});
const figures = new Map(viewports.map(([suffix]) => [suffix, {
    quiz: { paint: [], ready: [] }, bare: { paint: [], ready: [] }, handled: [], frame: [],
}]));
try {
    for (let run = 0; run < runs; ++run) {
        for (const [suffix, viewport] of viewports) {
            const at = figures.get(suffix);
            for (const [name, folder] of [['quiz', packageDir], ['bare', bareDir]]) {
                const { context, page, times } = await load(browser, folder, viewport);
                at[name].paint.push(times.paint);
                at[name].ready.push(times.ready);
                if (name === 'quiz') {
                    const clicked = await start(page);
                    at.handled.push(clicked.handled);
                    at.frame.push(clicked.frame);
                }
                await context.close();
            }
        }
    }
} finally {
    await browser.close();
}
const shown = (value) => value.toFixed(1);
for (const [suffix, at] of figures) {
    console.log(`first_paint${suffix}_ms`, shown(median(at.quiz.paint)), shown(median(at.bare.paint)));
    console.log(`key_ready${suffix}_ms`, shown(median(at.quiz.ready)), shown(median(at.bare.ready)));
    console.log(`start_handled${suffix}_ms`, shown(median(at.handled)));
    console.log(`start_frame${suffix}_ms`, shown(median(at.frame)));
}
