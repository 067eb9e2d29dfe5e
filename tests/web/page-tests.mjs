// The real page of build/web/package in a real browser, driven as a pupil
// drives it: clicks and keys through the DevTools protocol.
//   node --test-reporter=spec page-tests.mjs   (with the environment below)
// FQ_DRIVER_DIR: where npm ci installed the driver; FQ_PACKAGE_DIR: the
// page's folder; FQ_ARTEFACTS_DIR: where the screenshots go;
// FQ_BROWSER: chromium (the default) or firefox.

import assert from 'node:assert/strict';
import { mkdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { rightTexts } from './answers.mjs';
import { launchChromium, launchFirefox, loadDriver, serveFolder } from './browser.mjs';

const driverDir = process.env.FQ_DRIVER_DIR;
const packageDir = process.env.FQ_PACKAGE_DIR;
const artefactsDir = process.env.FQ_ARTEFACTS_DIR;
const browserName = process.env.FQ_BROWSER ?? 'chromium';
const puppeteer = loadDriver(driverDir);

const kProblemCount = 10;
const kTestLengthMs = 10 * 60 * 1000;
const kBoxOrder = [
    'V10', 'V11', 'V20', 'V21', 'V30', 'V31', 'V40', 'V41', 'E5', 'V50', 'V51', 'E6', 'V60',
    'V61', 'E7', 'V70', 'V71', 'E8', 'V80', 'V81', 'E9', 'V90', 'V91', 'E10', 'V100', 'V101',
];
const kGrade5 = 'Отлично! Твоя оценка - 5';
const kGrade2 = 'Неудовлетворительно. Твоя оценка - 2';

// The page's clocks, replaced before any script of the page runs: time
// passes SPEED times as fast, and leaps forward by what fqClock.leap names;
// fqClock.leapDate moves the date alone, as a computer waking from a sleep
// that the monotonic clock did not count, or a date set by hand, does.
// The timers' delays shrink with the speed, so a timer is due at the same
// moment of the page's time. From fqClock.throttle() on, the page's timers
// are held, as a browser that throttles a background tab holds them, until
// a minute after the page is shown again.
function installClock(speed) {
    const realNow = performance.now.bind(performance);
    const realDateNow = Date.now;
    const realSetTimeout = window.setTimeout.bind(window);
    const realSetInterval = window.setInterval.bind(window);
    const start = realNow();
    const dateStart = realDateNow();
    let leapt = 0;
    let dateLeapt = 0;
    let throttled = false;
    const held = [];
    const pageNow = () => start + (realNow() - start) * speed + leapt;
    const heldWhileThrottled = (f) => (...rest) => {
        if (throttled) held.push(() => f(...rest));
        else f(...rest);
    };
    performance.now = pageNow;
    Date.now = () => dateStart + (pageNow() - start) + dateLeapt;
    window.setTimeout = (f, delay = 0, ...rest) => realSetTimeout(heldWhileThrottled(f), delay / speed, ...rest);
    window.setInterval = (f, delay = 0, ...rest) => realSetInterval(heldWhileThrottled(f), delay / speed, ...rest);
    document.addEventListener('visibilitychange', () => {
        if (document.hidden || !throttled) return;
        realSetTimeout(() => {
            throttled = false;
            held.splice(0).forEach((run) => run());
        }, 60000);
    });
    window.fqClock = {
        leap: (ms) => { leapt += ms; },
        leapDate: (ms) => { dateLeapt += ms; },
        throttle: () => { throttled = true; },
    };
}

let browser;
let server;

before(async () => {
    server = await serveFolder(packageDir);
    browser = browserName === 'firefox' ? await launchFirefox(puppeteer) : await launchChromium(puppeteer);
    if (artefactsDir) await mkdir(artefactsDir, { recursive: true });
});

after(async () => {
    await browser?.close();
    await server?.close();
});

// The program has taken «Старт!» of the first screen over.
function waitForProgram(page) {
    return page.waitForSelector('[data-name="Button1"][id]:not([disabled])', { visible: true, timeout: 30000 });
}

// A new tab with the page loaded and "Старт!" on the screen.
async function openPage({ width = 1280, height = 800, scale = 1, speed, url, before } = {}) {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
    });
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    if (speed) await page.evaluateOnNewDocument(installClock, speed);
    if (before) await page.evaluateOnNewDocument(before);
    await page.goto(url ?? `${server.origin}/index.html`, { waitUntil: 'load' });
    await waitForProgram(page);
    await page.evaluate(() => document.fonts.ready);
    page.errors = errors;
    return page;
}

const element = (name) => `[data-name="${name}"]`;

// A case of its own deadline: a page that hangs fails it, not the suite.
const kCaseTimeout = { timeout: 120000 };

function textOf(page, name) {
    return page.$eval(element(name), (e) => e.textContent);
}

function valueOf(page, name) {
    return page.$eval(element(name), (e) => e.value);
}

function focusedName(page) {
    return page.evaluate(() => document.activeElement?.closest('[data-name]')?.dataset.name ?? '');
}

async function clickControl(page, name) {
    await page.click(element(name));
}

async function press(page, key) {
    await page.keyboard.press(key);
}

// Waits until the labels of exercise 10 are filled in and show: the
// exercises are drawn and shown.
async function waitForExercises(page) {
    await page.waitForFunction(
        (selector) => {
            const label = document.querySelector(selector);
            return !!label && label.textContent !== '' && label.checkVisibility({ visibilityProperty: true });
        },
        { timeout: 30000 },
        element('L101'),
    );
}

// The names and roles a screen reader finds on the page: Chromium's
// accessibility tree, the nodes it does not ignore.
async function accessibleNodes(page) {
    const client = await page.createCDPSession();
    try {
        const { nodes } = await client.send('Accessibility.getFullAXTree');
        return nodes.filter((node) => !node.ignored).map((node) => ({
            role: node.role?.value ?? '',
            name: node.name?.value ?? '',
            description: node.description?.value ?? '',
        }));
    } finally {
        await client.detach();
    }
}

function waitForMarking(page, timeout = 30000) {
    return page.waitForFunction(
        (selector) => document.querySelector(selector)?.textContent !== '',
        { timeout },
        element('C'),
    );
}

// What the page's spoken region says once a test is marked, as a screen
// reader finds it: whether it is live, whether readers are kept from it,
// and its text. Chromium is asked through its accessibility tree;
// the driver reaches no other browser's, and there the page's markup
// stands for it.
async function spokenRegion(page) {
    const selector = '#fq-status';
    await page
        .waitForFunction((s) => document.querySelector(s)?.textContent.startsWith('Тест проверен.'),
                         { timeout: 10000 }, selector)
        .catch(() => assert.fail('the spoken region says no summary after the marking'));
    if (browserName === 'chromium') {
        const client = await page.createCDPSession();
        try {
            const { root } = await client.send('DOM.getDocument', { depth: 0 });
            const { nodeId } = await client.send('DOM.querySelector', { nodeId: root.nodeId, selector });
            const { nodes } = await client.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: true });
            const [region] = nodes;
            const children = nodes.filter((node) => region.childIds?.includes(node.nodeId));
            return {
                live: region.properties?.find((property) => property.name === 'live')?.value.value ?? 'off',
                ignored: region.ignored,
                text: children.map((node) => node.name?.value ?? '').join(''),
            };
        } finally {
            await client.detach();
        }
    }
    return page.$eval(selector, (e) => {
        const role = e.getAttribute('role');
        return {
            live: e.getAttribute('aria-live') ?? (role === 'status' ? 'polite' : 'off'),
            ignored: !!e.closest('[aria-hidden="true"]') || !e.checkVisibility({ visibilityProperty: true }),
            text: e.textContent,
        };
    });
}

// The region as it must be after a marking of `correct` right answers.
function summarySaid(correct, grade) {
    return {
        live: 'polite',
        ignored: false,
        text: `Тест проверен. Верных ответов: ${correct} из ${kProblemCount}. ${grade}`,
    };
}

// Types into the boxes from the keyboard alone: the text of a box, then Tab
// to the next.
async function typeAnswers(page, texts) {
    for (const [i, text] of texts.entries()) {
        assert.equal(await focusedName(page), kBoxOrder[i], 'the focus is in the box to fill');
        await page.keyboard.type(text);
        await press(page, 'Tab');
    }
}

async function verdicts(page) {
    const result = [];
    for (let number = 1; number <= kProblemCount; ++number) result.push(await textOf(page, `B${number}`));
    return result;
}

async function screenshot(page, name) {
    if (!artefactsDir) return;
    await page.screenshot({ path: path.join(artefactsDir, `${browserName}-${name}.png`) });
}

async function startTest(page) {
    await clickControl(page, 'Button1');
    await waitForExercises(page);
    await page.waitForFunction(() => document.activeElement?.closest('[data-name]')?.dataset.name === 'V10',
                               { timeout: 10000 });
}

describe(`the page in ${browserName}`, () => {
    test('a whole test from the keyboard and the mouse, every answer right, marks 5', kCaseTimeout, async () => {
        const page = await openPage();
        const loaded = server.requests.length;
        await startTest(page);
        await typeAnswers(page, await rightTexts(page));
        assert.equal(await focusedName(page), 'Button2', 'Tab leads from the last box to «Готово!»');
        await press(page, 'Enter');
        await waitForMarking(page);
        assert.deepEqual(await verdicts(page), Array(kProblemCount).fill('Верно!'));
        assert.equal(await textOf(page, 'C'), kGrade5);
        assert.deepEqual(await spokenRegion(page), summarySaid(10, kGrade5));
        assert.deepEqual(server.requests.slice(loaded), [], 'no request after the page has loaded');
        assert.deepEqual(await page.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length]),
                         ['', 0, 0], 'nothing stored');
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    // Each start of the program seeds its draw afresh: pupils who open the
    // page side by side get tests of their own.
    test('three starts of the page draw three different tests', kCaseTimeout, async () => {
        const draws = [];
        for (let start = 0; start < 3; ++start) {
            const page = await openPage();
            await startTest(page);
            draws.push(await page.$$eval('[data-name^="L"], [data-name^="H"]',
                                         (labels) => labels.map((label) => label.textContent).join(' ')));
            await page.close();
        }
        assert.equal(new Set(draws).size, draws.length, `the same exercises drawn again:\n${draws.join('\n')}`);
    });

    test('a wrong answer is marked wrong beside its key, and a test with three wrong marks 2', kCaseTimeout, async () => {
        const page = await openPage();
        await startTest(page);
        const texts = await rightTexts(page);
        // Exercises 1 to 3 wrong: their denominators one more.
        for (const i of [1, 3, 5]) texts[i] = String(Number(texts[i]) + 1);
        await typeAnswers(page, texts);
        await clickControl(page, 'Button2');
        await waitForMarking(page);
        const marks = await verdicts(page);
        assert.deepEqual(marks.slice(3), Array(kProblemCount - 3).fill('Верно!'));
        for (const mark of marks.slice(0, 3)) assert.notEqual(mark, 'Верно!');
        assert.equal(await textOf(page, 'C'), kGrade2);
        assert.deepEqual(await spokenRegion(page), summarySaid(7, kGrade2));
        await page.close();
    });

    // The three states at each device pixel ratio and on a tablet held
    // upright, which is narrower than the form.
    for (const view of [
        { name: 'dpr1', width: 1280, height: 800, scale: 1 },
        { name: 'dpr2', width: 1280, height: 800, scale: 2 },
        { name: '768x1024', width: 768, height: 1024, scale: 1 },
    ]) {
        test(`the introduction, a test being answered and a marked test, ${view.name}`, kCaseTimeout, async () => {
            const page = await openPage(view);
            await screenshot(page, `${view.name}-introduction`);
            const form = await page.$eval(element('Form1'), (e) => {
                const area = e.getBoundingClientRect();
                return { right: area.right, bottom: area.bottom };
            }).catch(() => null);
            if (form) {
                assert.ok(form.right <= view.width + 0.5, `the form fits the viewport's width (${form.right})`);
            }
            await startTest(page);
            const texts = await rightTexts(page);
            await typeAnswers(page, texts.slice(0, 9));
            await screenshot(page, `${view.name}-answering`);
            await clickControl(page, 'Button2');
            await waitForMarking(page);
            await screenshot(page, `${view.name}-marked`);
            await page.close();
        });
    }

    test('the ten minutes end the test on the page\'s clock, sped up a hundred times', kCaseTimeout, async () => {
        const page = await openPage({ speed: 100 });
        // The page's time at the click on "Старт!" and when marked: a tenth of a
        // second of real time is ten seconds of it.
        const beforeStart = await page.evaluate(() => performance.now());
        await startTest(page);
        await page.keyboard.type('1');
        await waitForMarking(page, 60000);
        const marked = await page.evaluate(() => performance.now());
        assert.ok(marked - beforeStart >= kTestLengthMs, `marked after ${marked - beforeStart} ms of the page's time`);
        assert.ok(marked - beforeStart < kTestLengthMs + 60000,
                  `marked only after ${marked - beforeStart} ms of the page's time`);
        assert.equal(await textOf(page, 'C'), kGrade2);
        assert.deepEqual(await spokenRegion(page), summarySaid(0, kGrade2), 'the time-out says its summary too');
        assert.equal(await valueOf(page, 'V10'), '1');
        await page.close();
    });

    // Shown again, the tab is marked by its coming into view alone, before a
    // key and while its timers are still held: a window uncovered, or shown
    // on another screen, comes into view without taking the focus.
    test('a tab hidden across the end of the ten minutes is marked when shown, before a key reaches a box', kCaseTimeout, async () => {
        const unfocused = () => window.addEventListener('focus', (event) => event.stopImmediatePropagation(), true);
        const page = await openPage({ speed: 1, before: unfocused });
        await startTest(page);
        await page.keyboard.type('1');
        await page.evaluate(() => window.fqClock.throttle());
        // Another tab in front hides this one; the ten minutes pass while the
        // page's timers are held.
        const other = await browser.newPage();
        await other.bringToFront();
        assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
        await page.evaluate((ms) => window.fqClock.leap(ms), kTestLengthMs);
        await page.bringToFront();
        await waitForMarking(page, 10000);
        await page.keyboard.type('2');
        assert.equal(await valueOf(page, 'V10'), '1', 'the key after showing the tab reached the box');
        assert.equal(await textOf(page, 'C'), kGrade2);
        await other.close();
        await page.close();
    });

    // A date that leaps while the monotonic clock stands is a sleep the page
    // counts: forward it brings the end of the ten minutes nearer; set back,
    // it takes no time away and adds none.
    for (const { leap, name, marked } of [
        { leap: 9 * 60 * 1000, name: 'nine minutes forward', marked: kTestLengthMs - 9 * 60 * 1000 },
        { leap: -60 * 60 * 1000, name: 'an hour back', marked: kTestLengthMs },
    ]) {
        test(`the date alone moved ${name}: the test is marked when its ten minutes are up`, kCaseTimeout, async () => {
            const page = await openPage({ speed: 100 });
            const beforeStart = await page.evaluate(() => performance.now());
            await startTest(page);
            await page.evaluate((ms) => window.fqClock.leapDate(ms), leap);
            await waitForMarking(page, 60000);
            const ran = (await page.evaluate(() => performance.now())) - beforeStart;
            assert.ok(ran >= marked, `marked after ${ran} ms of the monotonic clock, not ${marked}`);
            assert.ok(ran < marked + 30000, `marked only after ${ran} ms of the monotonic clock, not ${marked}`);
            await page.close();
        });
    }

    // The exercises are made by a timer of interval 0 while the introduction
    // is read: its first tick waits until the form has been painted, or the
    // page would show later. Frames are counted by the page's own callbacks,
    // each run once a frame before any the page asks for in it.
    test('the exercises are made only after the form\'s first frame', kCaseTimeout, async () => {
        const page = await openPage({
            before: () => {
                const seen = { frames: 0, shown: null, made: null };
                window.fqFrames = seen;
                const count = () => {
                    ++seen.frames;
                    requestAnimationFrame(count);
                };
                requestAnimationFrame(count);
                new MutationObserver(() => {
                    const form = document.querySelector('[data-name="Form1"]');
                    if (seen.shown === null && form && form.getClientRects().length) seen.shown = seen.frames;
                    if (seen.made === null && document.querySelector('[data-name="GroupBox1"]')) seen.made = seen.frames;
                }).observe(document, { subtree: true, childList: true, attributes: true });
            },
        });
        await page.waitForSelector(element('GroupBox1'), { timeout: 30000 });
        const seen = await page.evaluate(() => window.fqFrames);
        assert.notEqual(seen.shown, null, 'the form was never seen shown');
        // The frame that first draws the form, then the one after it.
        assert.ok(seen.made - seen.shown >= 2,
                  `the exercises were begun ${seen.made - seen.shown} frames after the form showed`);
        await page.close();
    });

    // The first test is drawn and written into the hidden exercises while
    // the introduction is read. Until «Старт!» nothing of it is seen, read
    // by a screen reader, selected, reached by Tab or a click, or typed in;
    // and its ten minutes start only when it shows.
    test('the test prepared before «Старт!» is out of every reach, and its ten minutes start when it shows', kCaseTimeout, async () => {
        const page = await openPage({ speed: 1 });
        await page.waitForFunction((selector) => (document.querySelector(selector)?.textContent ?? '') !== '',
                                   { timeout: 30000 }, element('L101'));
        const exercises = ['GroupBox1', 'Button2', 'C', 'TimeLeft'].map(element).join(', ');
        const seen = await page.$$eval(`${exercises}, :is(${exercises}) *`, (all) => all
            .filter((e) => e.checkVisibility({ visibilityProperty: true, opacityProperty: true }))
            .map((e) => e.dataset.name ?? e.className));
        assert.deepEqual(seen, [], 'parts of the exercises are seen before «Старт!»');
        const text = await page.evaluate(() => {
            getSelection().selectAllChildren(document.body);
            const selected = getSelection().toString();
            getSelection().removeAllRanges();
            return { shown: document.body.innerText, selected };
        });
        for (const [how, got] of Object.entries(text)) {
            assert.doesNotMatch(got, /\d\)|Готово|Пример|Осталось/, `the ${how} text of the page holds the exercises`);
        }
        if (browserName === 'chromium') {
            const found = (await accessibleNodes(page)).filter(
                (node) => node.role === 'textbox' || /Пример|Готово|Осталось/.test(node.name + node.description));
            assert.deepEqual(found, [], 'a screen reader finds the exercises before «Старт!»');
        }
        const reached = new Set();
        for (let i = 0; i < 30; ++i) {
            await press(page, 'Tab');
            reached.add(await focusedName(page));
        }
        await page.keyboard.down('Shift');
        await press(page, 'Tab');
        await page.keyboard.up('Shift');
        reached.add(await focusedName(page));
        const box = await page.$eval(element('V10'), (e) => {
            const r = e.getBoundingClientRect();
            return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
        });
        await page.mouse.click(box.x, box.y);
        reached.add(await focusedName(page));
        await page.keyboard.type('7');
        assert.deepEqual([...reached].filter((name) => name !== 'Button1'), [],
                         'Tab or a click reaches the exercises before «Старт!»');
        assert.deepEqual(await page.$$eval('input', (boxes) => boxes.filter((b) => b.value).map((b) => b.dataset.name)),
                         [], 'a key typed before «Старт!» went into a box');

        // Nine minutes of reading: the clock has not started.
        await page.evaluate(() => window.fqClock.leap(9 * 60 * 1000));
        await page.focus(element('Button1'));
        await startTest(page);
        assert.equal(await textOf(page, 'TimeLeft'), 'Осталось 10 мин', 'the ten minutes began before «Старт!»');
        await page.evaluate(() => window.fqClock.leap(9 * 60 * 1000 + 50 * 1000));
        await page.keyboard.type('1');
        assert.equal(await textOf(page, 'C'), '', 'marked before ten minutes from «Старт!»');
        assert.equal(await valueOf(page, 'V10'), '1');
        await page.evaluate(() => window.fqClock.leap(15 * 1000));
        await page.keyboard.type('2');
        await waitForMarking(page, 10000);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('closing the tab asks first while a test is answered, and only then', kCaseTimeout, async () => {
        // Whether closing the page asks, and the question is declined.
        const asksOnClose = async (page) => {
            let asked = false;
            const declined = new Promise((resolve) => {
                page.once('dialog', async (dialog) => {
                    asked = dialog.type() === 'beforeunload';
                    await dialog.dismiss();
                    resolve();
                });
            });
            const closed = new Promise((resolve) => page.once('close', resolve));
            await page.close({ runBeforeUnload: true });
            await Promise.race([declined, closed]);
            return asked;
        };
        const before = await openPage();
        // A click first: a browser asks only on a page the user has touched.
        await clickControl(before, 'Label1');
        assert.equal(await asksOnClose(before), false, 'closing before «Старт!» asked');

        const answering = await openPage();
        await startTest(answering);
        await answering.keyboard.type('1');
        assert.equal(await asksOnClose(answering), true, 'closing a test being answered did not ask');
        assert.equal(answering.isClosed(), false);
        assert.equal(await valueOf(answering, 'V10'), '1', 'the answer is kept');

        await clickControl(answering, 'Button2');
        await waitForMarking(answering);
        assert.equal(await asksOnClose(answering), false, 'closing a marked test asked');
    });

    test('an accessibility audit of the three states finds no violation', kCaseTimeout, async () => {
        const page = await openPage();
        const axe = await readFile(path.join(driverDir, 'node_modules/axe-core/axe.min.js'), 'utf8');
        const audit = async (state) => {
            await page.evaluate(axe);
            const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
            const found = results.violations.map(
                (v) => `${state}: ${v.id} (${v.impact}): ${v.help}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
            return found;
        };
        const violations = [...(await audit('introduction'))];
        await startTest(page);
        const texts = await rightTexts(page);
        await typeAnswers(page, texts.slice(0, 4));
        violations.push(...(await audit('answering')));
        await clickControl(page, 'Button2');
        await waitForMarking(page);
        violations.push(...(await audit('marked')));
        assert.deepEqual(violations, []);
        await page.close();
    });

    test('a browser without Uint8Array.fromBase64 decodes the program itself, and fetches no .wasm', kCaseTimeout, async () => {
        const page = await openPage({ before: () => { delete Uint8Array.fromBase64; } });
        assert.equal(await page.evaluate(() => typeof Uint8Array.fromBase64), 'undefined');
        await startTest(page);
        assert.deepEqual(server.requests.filter((request) => request.endsWith('.wasm')), []);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('the page works from file:// as from a web server', kCaseTimeout, async () => {
        const page = await openPage({ url: pathToFileURL(path.join(packageDir, 'index.html')).href });
        assert.equal(await page.evaluate(() => document.querySelectorAll('main').length), 1,
                     'the program took the first screen over');
        await startTest(page);
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});

// The first screen, written into the page, before and after the program has
// loaded.
describe(`the page's first screen in ${browserName}`, () => {
    // The page with the program's script held back until `release` is called,
    // and its clock replaced.
    async function openHeld() {
        const page = await browser.newPage();
        await page.setViewport({ width: 1280, height: 800 });
        await page.evaluateOnNewDocument(installClock, 1);
        await page.setRequestInterception(true);
        let release;
        const held = new Promise((resolve) => {
            page.on('request', (request) => {
                if (request.url().endsWith('/fraction-quiz.js')) {
                    release = () => request.continue();
                    resolve();
                } else {
                    request.continue();
                }
            });
        });
        page.loaded = page.goto(`${server.origin}/index.html`, { waitUntil: 'load', timeout: 60000 });
        await held;
        page.release = release;
        await page.waitForSelector(element('Button1'), { visible: true, timeout: 30000 });
        // The introduction in its font.
        await page.waitForFunction(() => [...document.fonts].some(
            (face) => face.family.includes('P052') && face.weight === '400' && face.status === 'loaded'), { timeout: 30000 });
        return page;
    }

    const startButton = (page) => page.$eval(element('Button1'), (button) => ({
        text: button.textContent,
        busy: button.getAttribute('aria-busy'),
        focused: button === document.activeElement,
    }));

    test('shows the introduction and «Старт!» before the program has loaded, «Старт!» focused and said with the introduction, and the program takes them over', kCaseTimeout, async () => {
        const page = await openHeld();
        const before = await page.evaluate(() => {
            window.fqFirst = [...document.querySelectorAll('[data-name]')];
            const button = document.querySelector('[data-name="Button1"]');
            return {
                introduction: document.querySelector('[data-name="Label1"]').textContent.trim(),
                description: button.getAttribute('aria-description'),
                focused: button === document.activeElement,
                enabled: !button.disabled,
                inside: button.getBoundingClientRect().right <= innerWidth,
            };
        });
        assert.match(before.introduction, /^Вам предстоит решить 10 примеров за 10 минут/);
        assert.deepEqual(before, { ...before, description: before.introduction, focused: true, enabled: true, inside: true },
                         '«Старт!» has the focus and the introduction as its description');
        if (browserName === 'chromium') {
            const said = (await accessibleNodes(page)).filter((node) => node.role === 'button');
            assert.deepEqual(said, [{ role: 'button', name: 'Старт!', description: before.introduction }]);
        }
        await screenshot(page, 'first-screen');
        page.release();
        await page.loaded;
        await waitForProgram(page);
        const after = await page.evaluate(() => ({
            forms: document.querySelectorAll('main').length,
            kept: window.fqFirst.every((one) => one.isConnected && one.id.startsWith('control-')),
            described: document.querySelector('[data-name="Button1"]').getAttribute('aria-description'),
        }));
        assert.deepEqual(after, { forms: 1, kept: true, described: before.introduction },
                         'the first screen is the program\'s');
        assert.deepEqual(await startButton(page), { text: 'Старт!', busy: null, focused: true });
        await startTest(page);
        assert.deepEqual(page.errors ?? [], []);
        await page.close();
    });

    // Each way a pupil presses «Старт!» before the program has loaded, once
    // or more: one test, whose ten minutes begin when it shows.
    const kEarlyPresses = [
        ['a click', (page) => clickControl(page, 'Button1')],
        ['a double click', (page) => page.click(element('Button1'), { count: 2 })],
        ['Enter held down', async (page) => {
            for (let repeat = 0; repeat < 5; ++repeat) await page.keyboard.down('Enter');
            await page.keyboard.up('Enter');
        }],
    ];
    for (const [how, pressEarly] of kEarlyPresses) {
        test(`${how} on «Старт!» before the program has loaded starts one test once it has`, kCaseTimeout, async () => {
            const page = await openHeld();
            await pressEarly(page);
            assert.deepEqual(await startButton(page), { text: 'Тест готовится…', busy: 'true', focused: true },
                             '«Старт!» says that the test is being made ready');
            await screenshot(page, `first-screen-pressed-${how.replaceAll(' ', '-')}`);
            // A long wait for the program: the clock has not started.
            await page.evaluate(() => window.fqClock.leap(9 * 60 * 1000));
            page.release();
            await page.loaded;
            await waitForExercises(page);
            await page.waitForFunction(() => document.activeElement?.dataset.name === 'V10', { timeout: 10000 });
            assert.equal(await textOf(page, 'TimeLeft'), 'Осталось 10 мин', 'the ten minutes began before the test showed');
            const shown = await page.$$eval('[data-name^="L"]', (labels) => labels.map((label) => label.textContent));
            await page.keyboard.type('12');
            assert.equal(await valueOf(page, 'V10'), '12', 'the box the test starts in keeps what is typed');
            assert.deepEqual(await page.$$eval('[data-name^="L"]', (labels) => labels.map((label) => label.textContent)),
                             shown, 'a second test was drawn');
            assert.equal(await page.$eval(element('Button1'), (button) => button.checkVisibility({ visibilityProperty: true })),
                         false, '«Старт!» shows under the test');
            assert.deepEqual({ ...await startButton(page), focused: undefined }, { text: 'Старт!', busy: null, focused: undefined },
                             '«Старт!» has its caption back for the next test');
            await page.close();
        });
    }
});

// What a pupil meets around the test itself: the spoken region, the error
// box, stray clicks, the page's requests and a viewport that changes.
describe(`the page around the test in ${browserName}`, () => {
    const statusText = (page) => page.$eval('#fq-status', (e) => e.textContent);
    const errorOpen = (page) => page.$eval('#fq-error', (e) => e.open);
    const focusedIsOk = (page) => page.evaluate(() => document.activeElement?.classList.contains('fq-error-ok'));

    // The error box, opened by «Готово!» on a box that holds no number.
    async function openError(page) {
        await startTest(page);
        await page.keyboard.type('x1');
        await press(page, 'Tab');
        await page.keyboard.type('2');
        await clickControl(page, 'Button2');
        await page.waitForSelector('#fq-error[open]', { timeout: 10000 });
        assert.equal(await focusedIsOk(page), true, 'the error box opens with the focus on «OK»');
    }

    async function pointOf(page, selector) {
        const box = await (await page.$(selector)).boundingBox();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    }

    test('a new «Старт!» after a marking takes the old summary off the spoken region', kCaseTimeout, async () => {
        const page = await openPage();
        await startTest(page);
        await clickControl(page, 'Button2');
        await waitForMarking(page);
        assert.match(await statusText(page), /Верных ответов: 0 из 10/);
        // «Старт!» stands under the exercises, and the keyboard reaches it.
        await page.keyboard.down('Shift');
        await press(page, 'Tab');
        await page.keyboard.up('Shift');
        assert.equal(await focusedName(page), 'Button1');
        await press(page, 'Enter');
        await page.waitForFunction((selector) => document.querySelector(selector)?.textContent === '',
                                   { timeout: 10000 }, element('C'));
        assert.equal(await statusText(page), '', 'the summary of the marked test is still there to be read');
        await page.close();
    });

    for (const close of ['click', 'Enter', 'Escape']) {
        test(`the error box closed by ${close} gives the named box back with its text selected`, kCaseTimeout, async () => {
            const page = await openPage();
            await openError(page);
            if (close === 'click') await page.click('.fq-error-ok');
            else await press(page, close);
            await page.waitForFunction(() => !document.querySelector('#fq-error').open, { timeout: 10000 });
            assert.equal(await focusedName(page), 'V10');
            assert.deepEqual(await page.$eval(element('V10'), (e) => [e.selectionStart, e.selectionEnd]), [0, 2],
                             'the text typed is selected');
            await page.keyboard.type('7');
            assert.equal(await valueOf(page, 'V10'), '7', 'typing replaces the text');
            await page.close();
        });
    }

    test('a click beside the open error box, or on its text, leaves the focus on «OK»', kCaseTimeout, async () => {
        const page = await openPage();
        await openError(page);
        for (const target of [element('Button2'), element('Label1'), '.fq-error-text']) {
            const { x, y } = await pointOf(page, target);
            await page.mouse.click(x, y);
            assert.equal(await focusedIsOk(page), true, `a click on ${target} moved the focus off «OK»`);
            assert.equal(await errorOpen(page), true);
        }
        await press(page, 'Enter');
        await page.waitForFunction(() => !document.querySelector('#fq-error').open, { timeout: 10000 });
        assert.equal(await focusedName(page), 'V10');
        await page.close();
    });

    test('a double click on «Старт!» and clicks on the exercises beside the boxes leave the keys in the first box', kCaseTimeout, async () => {
        const page = await openPage();
        await page.click(element('Button1'), { count: 2 });
        await waitForExercises(page);
        await page.keyboard.type('12');
        assert.equal(await valueOf(page, 'V10'), '12', 'the digits after the double click went nowhere');
        // The group box's empty middle, a label of the first exercise and the
        // form below the group box.
        const group = await (await page.$(element('GroupBox1'))).boundingBox();
        const form = await (await page.$(element('Form1'))).boundingBox();
        const points = [
            { x: group.x + group.width * 0.45, y: group.y + group.height * 0.96 },
            await pointOf(page, element('L10')),
            { x: form.x + form.width * 0.6, y: form.y + form.height - 4 },
        ];
        for (const { x, y } of points) {
            await page.mouse.click(x, y);
            assert.equal(await focusedName(page), 'V10', `a click at ${x}, ${y} took the focus`);
        }
        await page.keyboard.type('3');
        assert.equal(await valueOf(page, 'V10'), '123');
        await page.close();
    });

    test('the page asks for its own files once each, and for nothing once loaded, its icon included', kCaseTimeout, async () => {
        const page = await browser.newPage();
        const first = server.requests.length;
        await page.goto(`${server.origin}/index.html`, { waitUntil: 'load' });
        await waitForProgram(page);
        // A browser asks for a tab's icon after the load event.
        await page.waitForNetworkIdle({ idleTime: 500, timeout: 30000 });
        assert.deepEqual(server.requests.slice(first).sort(), [
            '/P052-Bold.woff2', '/P052-BoldItalic.woff2', '/P052-Roman.woff2',
            '/first-screen.js', '/fraction-quiz.js', '/index.html', '/page.css',
        ]);
        assert.match(await page.$eval('link[rel=icon]', (e) => e.href), /^data:image\/svg\+xml,/);
        const late = await page.evaluate(() => {
            const loaded = performance.getEntriesByType('navigation')[0].loadEventStart;
            return performance.getEntriesByType('resource').filter((one) => one.startTime > loaded).map((one) => one.name);
        });
        assert.deepEqual(late, [], 'asked for after the load event');
        await page.close();
    });

    // The form after the viewport has changed: inside the viewport, nothing
    // to scroll sideways, and at full size where it fits.
    async function formFits(page) {
        return page.waitForFunction(() => {
            const form = document.querySelector('[data-name="Form1"]').getBoundingClientRect();
            const root = document.documentElement;
            const fullSize = root.clientWidth < 1016 || Math.abs(form.width - 1000) < 0.5;
            return form.left >= 0 && form.right <= root.clientWidth + 0.5 &&
                   root.scrollWidth <= root.clientWidth && fullSize;
        }, { timeout: 10000 }).then(() => true, () => false);
    }

    for (const [from, to] of [[[1280, 800], [800, 600]], [[800, 600], [1280, 800]]]) {
        test(`a window resized from ${from.join(' × ')} to ${to.join(' × ')} after loading re-fits the form`, kCaseTimeout, async () => {
            const page = await openPage({ width: from[0], height: from[1] });
            assert.equal(await formFits(page), true, 'the form does not fit as loaded');
            await page.setViewport({ width: to[0], height: to[1] });
            assert.equal(await formFits(page), true, 'the form does not fit the new size');
            await page.close();
        });
    }
});

// Phones and tablets: the real page in Chromium's device emulation, a
// mobile browser's viewport with touch, taken by taps and typed digits.
describe(`the page on phones and tablets in ${browserName}`, { skip: browserName !== 'chromium' }, () => {
    const kDevices = [
        { name: 'phone-360x640', width: 360, height: 640, column: true },
        { name: 'phone-390x844', width: 390, height: 844, column: true },
        { name: 'tablet-768x1024', width: 768, height: 1024, column: true },
        { name: 'tablet-1024x768', width: 1024, height: 768, column: false },
    ];
    const kTouch = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

    async function openDevice(device) {
        const page = await openPage({ width: device.width, height: device.height });
        await page.setViewport({ width: device.width, height: device.height, ...kTouch });
        await page.reload({ waitUntil: 'load' });
        await waitForProgram(page);
        await page.evaluate(() => document.fonts.ready);
        return page;
    }

    // Where an element stands against the visual viewport, and whether the
    // page scrolls sideways.
    function placeOf(page, selector) {
        return page.$eval(selector, (e) => {
            const box = e.getBoundingClientRect();
            const view = window.visualViewport;
            const root = document.documentElement;
            return {
                left: box.left, right: box.right, top: box.top, bottom: box.bottom,
                width: box.width, height: box.height,
                inside: box.left >= 0 && box.right <= view.width + 0.5 && box.top >= 0 &&
                        box.bottom <= view.height + 0.5,
                sideways: root.scrollWidth > root.clientWidth,
            };
        });
    }

    // Scrolls to the element as a pupil would, where it is out of sight,
    // and taps it.
    async function tap(page, selector) {
        if (!(await placeOf(page, selector)).inside) {
            await page.$eval(selector, (e) => e.scrollIntoView({ block: 'center' }));
        }
        const place = await placeOf(page, selector);
        assert.equal(place.inside, true, `${selector} is outside the viewport once scrolled to: ${JSON.stringify(place)}`);
        assert.equal(place.sideways, false, 'the page scrolls sideways');
        await page.touchscreen.tap(place.left + place.width / 2, place.top + place.height / 2);
    }

    const tapControl = (page, name) => tap(page, element(name));

    // The letters of every label, box and button that shows, and the size of
    // every box and button.
    function sizes(page) {
        return page.evaluate(() => {
            const form = document.querySelector('[data-name="Form1"]');
            const scale = form.getBoundingClientRect().width / form.offsetWidth;
            const shown = [...form.querySelectorAll('.fq-label, .fq-edit, .fq-button, .fq-caption')].filter(
                (e) => e.checkVisibility({ visibilityProperty: true }) && (e.value || e.textContent).trim());
            const letters = shown.map((e) => Number.parseFloat(getComputedStyle(e).fontSize) * scale);
            const targets = [...form.querySelectorAll('.fq-edit, .fq-button')]
                .filter((e) => e.checkVisibility({ visibilityProperty: true }))
                .map((e) => e.getBoundingClientRect())
                .map((box) => Math.min(box.width, box.height));
            return { scale, letters: Math.min(...letters), targets: Math.min(...targets) };
        });
    }

    for (const device of kDevices) {
        test(`a whole test by taps and typed digits, ${device.name}`, kCaseTimeout, async () => {
            const page = await openDevice(device);
            await screenshot(page, `${device.name}-introduction`);
            const introduction = await sizes(page);
            if (device.column) {
                assert.ok(introduction.letters >= 16, `letters of ${introduction.letters} px`);
                assert.ok(introduction.targets >= 44, `a target of ${introduction.targets} px`);
            } else {
                assert.equal(introduction.scale, 1, 'the window\'s arrangement is drawn at its full size');
            }
            await tapControl(page, 'Button1');
            await waitForExercises(page);
            assert.equal(await focusedName(page), 'V10');
            const answering = await sizes(page);
            if (device.column) {
                assert.ok(answering.letters >= 16, `letters of ${answering.letters} px`);
                assert.ok(answering.targets >= 44, `a target of ${answering.targets} px`);
            }
            const texts = await rightTexts(page);
            for (const [i, text] of texts.entries()) {
                await tapControl(page, kBoxOrder[i]);
                assert.equal(await focusedName(page), kBoxOrder[i], `the tap on ${kBoxOrder[i]} gave it the keys`);
                await page.keyboard.type(text);
                assert.equal(await valueOf(page, kBoxOrder[i]), text, `the digits typed into ${kBoxOrder[i]}`);
                if (i === 12) await screenshot(page, `${device.name}-answering`);
            }
            // «Готово!» comes after the last exercise.
            const done = await placeOf(page, element('Button2'));
            const last = await placeOf(page, element('V101'));
            if (device.column) assert.ok(done.top >= last.bottom, '«Готово!» stands after exercise 10');
            await tapControl(page, 'Button2');
            await waitForMarking(page);
            assert.deepEqual(await verdicts(page), Array(kProblemCount).fill('Верно!'));
            assert.equal(await textOf(page, 'C'), kGrade5);
            const grade = await placeOf(page, element('C'));
            assert.equal(grade.inside, true, `the grade is out of sight after the marking: ${JSON.stringify(grade)}`);
            await screenshot(page, `${device.name}-marked`);
            // Every control that shows is inside the viewport once scrolled to.
            const shown = await page.$$eval('.fq-form [data-name]', (all) => all
                .filter((e) => e.dataset.name && e.checkVisibility({ visibilityProperty: true }))
                .map((e) => e.dataset.name));
            for (const name of shown.filter((name) => name !== 'Form1' && name !== 'GroupBox1')) {
                await page.$eval(element(name), (e) => e.scrollIntoView({ block: 'nearest' }));
                const place = await placeOf(page, element(name));
                assert.equal(place.inside, true, `${name} is outside the viewport: ${JSON.stringify(place)}`);
                assert.equal(place.sideways, false);
            }
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }

    test('the error box scrolls to the box it names, and «OK» tapped gives it back, its text selected', kCaseTimeout, async () => {
        const page = await openDevice(kDevices[0]);
        await tapControl(page, 'Button1');
        await waitForExercises(page);
        await page.keyboard.type('x1');
        await tapControl(page, 'V11');
        await page.keyboard.type('2');
        await tapControl(page, 'Button2');
        await page.waitForSelector('#fq-error[open]', { timeout: 10000 });
        const named = await placeOf(page, element('V10'));
        assert.equal(named.inside, true, `the box the error names is out of sight: ${JSON.stringify(named)}`);
        await tap(page, '.fq-error-ok');
        await page.waitForFunction(() => !document.querySelector('#fq-error').open, { timeout: 10000 });
        assert.equal(await focusedName(page), 'V10');
        const back = await placeOf(page, element('V10'));
        assert.equal(back.inside, true, `the named box is out of sight: ${JSON.stringify(back)}`);
        assert.deepEqual(await page.$eval(element('V10'), (e) => [e.selectionStart, e.selectionEnd]), [0, 2]);
        await page.close();
    });

    test('a tablet turned while a test is answered arranges the form anew and keeps the answers', kCaseTimeout, async () => {
        const upright = kDevices[2];
        const page = await openDevice(upright);
        await tapControl(page, 'Button1');
        await waitForExercises(page);
        await page.keyboard.type('5');
        const fits = () => page.waitForFunction(() => {
            const form = document.querySelector('[data-name="Form1"]').getBoundingClientRect();
            const root = document.documentElement;
            return form.right <= root.clientWidth + 0.5 && root.scrollWidth <= root.clientWidth;
        }, { timeout: 10000 });
        for (const [width, height, formWidth] of [[1024, 768, 1000], [768, 1024, 344]]) {
            await page.setViewport({ width, height, ...kTouch });
            await page.waitForFunction((selector, wanted) => document.querySelector(selector).offsetWidth === wanted,
                                       { timeout: 10000 }, element('Form1'), formWidth)
                .catch(() => assert.fail(`the form is not arranged anew at ${width} × ${height}`));
            await fits();
            assert.equal(await valueOf(page, 'V10'), '5', 'the answer typed is kept');
            assert.equal(await focusedName(page), 'V10', 'the box being typed in keeps the keys');
        }
        await page.keyboard.type('6');
        assert.equal(await valueOf(page, 'V10'), '56');
        await page.close();
    });
});
