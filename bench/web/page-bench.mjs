// The web page's benchmark in headless Chromium, against the static twin of
// its first screen (bench/web/twin.html), loads of the two taken in turn,
// each in a fresh browser context, RUNS of each, two ways:
//   file     from file://, neither network nor processor slowed;
//   slow     served from 127.0.0.1, text compressed as a static server
//            does, on a slow link and a cheap tablet: 150 ms round trip,
//            1.6 Mbit/s down, the processor 4 times slower.
// Each way, at a laptop's 1280 x 800, for the page and the twin:
//   intro_<way>_ms     navigation to the introduction drawn in its font (the
//                      largest contentful paint)
//   key_<way>_ms       navigation to «Старт!» taking a key: the focus in it,
//                      and a press there kept (the page starts the test it
//                      asks for once the program has loaded); for the twin,
//                      its paint
// and for the page alone:
//   wait_<way>_ms      a key pressed on «Старт!» at that moment to the frame
//                      that shows the exercises, at 1280 x 800
//   frame_<way>[_phone]_ms  a click on «Старт!» once the first test is
//                      prepared to the first frame after it, at 1280 x 800
//                      and at a phone's 360 x 640 (mobile, touch)
// Each line: the name, the page's median, the twin's, and the median of the
// ratios of loads taken in turn.
//   node page-bench.mjs DRIVER_DIR PACKAGE_DIR TWIN_DIR RUNS
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import path from 'node:path';

const [driverDir, packageDir, twinDir, runsText] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(driverDir), 'package.json'));
const puppeteer = require('puppeteer-core');
const runs = Number(runsText) || 21;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const kLaptop = { width: 1280, height: 800 };
const kPhone = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const kSlowLink = { latency: 150, download: 1.6e6 / 8, upload: 750e3 / 8 };
const kSlowProcessor = 4;

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.svg': 'image/svg+xml',
    '.woff2': 'font/woff2',
};

// A static server of the two folders on the loopback: /quiz/ and /twin/.
async function serve() {
    const roots = { quiz: packageDir, twin: twinDir };
    const server = createServer(async (request, response) => {
        const [, root, ...rest] = decodeURIComponent(new URL(request.url, 'http://x').pathname).split('/');
        const file = path.join(roots[root] ?? '/nonexistent', path.normalize('/' + rest.join('/')));
        try {
            let body = await readFile(file);
            const type = kTypes[path.extname(file)] ?? 'application/octet-stream';
            const headers = { 'Content-Type': type, 'Cache-Control': 'no-store' };
            if (/text|svg/.test(type) && /gzip/.test(request.headers['accept-encoding'] ?? '')) {
                body = gzipSync(body);
                headers['Content-Encoding'] = 'gzip';
            }
            response.writeHead(200, headers).end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

// A page in a browser context of its own, as a first visit finds it: at
// the viewport, and on the slow link and processor if asked.
async function freshPage(browser, viewport, slow) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    if (slow) {
        await page.emulateNetworkConditions(kSlowLink);
        await page.emulateCPUThrottling(kSlowProcessor);
    }
    return { context, page };
}

async function load(browser, url, viewport, slow) {
    const { context, page } = await freshPage(browser, viewport, slow);
    await page.evaluateOnNewDocument(() => {
        window.addEventListener('focusin', () => { window.fqFocusAt ??= performance.now(); }, true);
        new PerformanceObserver((list) => {
            window.fqIntroAt = list.getEntries().at(-1).startTime;
        }).observe({ type: 'largest-contentful-paint', buffered: true });
    });
    await page.goto(url, { waitUntil: 'load', timeout: 60000 });
    return { context, page, times: await timesOf(page) };
}

// The page loaded, and a key pressed on «Старт!» as soon as it has the
// focus: the time from the key to the frame that shows the exercises.
async function pressAtOnce(browser, url, slow) {
    const { context, page } = await freshPage(browser, kLaptop, slow);
    await page.evaluateOnNewDocument(() => {
        window.addEventListener('keydown', () => { window.fqPressAt ??= performance.now(); }, true);
        const watch = () => {
            const exercises = document.querySelector('[data-name="GroupBox1"]');
            if (window.fqPressAt && exercises?.checkVisibility({ visibilityProperty: true })) {
                window.fqShownAt = performance.now();
            } else {
                requestAnimationFrame(watch);
            }
        };
        requestAnimationFrame(watch);
    });
    const loaded = page.goto(url, { waitUntil: 'load', timeout: 60000 });
    await page.waitForFunction(
        () => document.activeElement?.dataset.name === 'Button1', { timeout: 60000 });
    await page.keyboard.press('Enter');
    await loaded;
    await page.waitForFunction(() => window.fqShownAt, { timeout: 60000 });
    const wait = await page.evaluate(() => window.fqShownAt - window.fqPressAt);
    await context.close();
    return wait;
}

async function timesOf(page) {
    await page.waitForFunction(
        () => window.fqFocusAt && window.fqIntroAt && document.fonts.status === 'loaded',
        { polling: 5, timeout: 60000 });
    // The paint of the font's letters is reported a frame or two after it.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    return page.evaluate(() => ({ intro: window.fqIntroAt, key: window.fqFocusAt }));
}

// Once the exercises have been made, and the first test prepared, in the
// background, while a pupil would read the introduction: the last control
// made, and half a second.
async function start(page) {
    await page.waitForSelector('[data-name="C"]', { timeout: 60000 });
    await page.evaluate(() => new Promise((done) => setTimeout(done, 500)));
    return page.evaluate(() => new Promise((done) => {
        const button = document.querySelector('[data-name="Button1"]');
        let clicked = 0;
        button.addEventListener('click', () => { clicked = performance.now(); }, { capture: true, once: true });
        button.addEventListener('click', () => {
            requestAnimationFrame(() => setTimeout(() => done(performance.now() - clicked), 0));
        }, { once: true });
        button.click();
    }));
}

const server = await serve();
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--headless=new'],
});
const ways = {
    file: { slow: false, url: (name) => pathToFileURL(path.join(name === 'quiz' ? packageDir : twinDir, 'index.html')).href },
    slow: { slow: true, url: (name) => `${server.origin}/${name}/index.html` },
};
const figures = {};
const add = (name, value) => (figures[name] ??= []).push(value);
try {
    for (let run = 0; run < runs; ++run) {
        for (const [way, { slow, url }] of Object.entries(ways)) {
            const loads = {};
            for (const name of ['quiz', 'twin']) {
                const { context, page, times } = await load(browser, url(name), kLaptop, slow);
                loads[name] = times;
                if (name === 'quiz') add(`frame_${way}`, await start(page));
                await context.close();
            }
            add(`intro_${way}:quiz`, loads.quiz.intro);
            add(`intro_${way}:twin`, loads.twin.intro);
            add(`intro_${way}:ratio`, loads.quiz.intro / loads.twin.intro);
            add(`key_${way}:quiz`, loads.quiz.key);
            add(`key_${way}:twin`, loads.twin.intro);
            add(`key_${way}:ratio`, loads.quiz.key / loads.twin.intro);
            const { context, page } = await load(browser, url('quiz'), kPhone, slow);
            add(`frame_${way}_phone`, await start(page));
            await context.close();
            add(`wait_${way}`, await pressAtOnce(browser, url('quiz'), slow));
        }
    }
} finally {
    await browser.close();
    server.close();
}
const shown = (value) => (value === undefined ? '-' : value.toFixed(value < 10 ? 2 : 1));
for (const way of Object.keys(ways)) {
    for (const figure of ['intro', 'key']) {
        const name = `${figure}_${way}`;
        console.log(`${name}_ms`, ...['quiz', 'twin', 'ratio'].map((part) => shown(median(figures[`${name}:${part}`]))));
    }
    for (const name of [`wait_${way}`, `frame_${way}`, `frame_${way}_phone`]) {
        console.log(`${name}_ms`, shown(median(figures[name])));
    }
}
