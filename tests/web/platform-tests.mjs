// The page's packages inside a learning platform: scorm-again's SCORM 1.2
// and SCORM 2004 run-times as the platform (platform/host.html), the
// package unpacked under it, the test taken in a real browser with
// trusted input, and the platform's record read after it.
//   node --test platform-tests.mjs   (with the environment below)
// FQ_DRIVER_DIR: where npm ci installed the driver and scorm-again;
// FQ_PACKAGE_DIR: the folder of the packages; FQ_BROWSER: chromium (the
// default) or firefox.

import assert from 'node:assert/strict';
import { cp, mkdir, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { rightTexts } from './answers.mjs';
import { launchChromium, launchFirefox, loadDriver, serveFolder } from './browser.mjs';
import { unpack } from './packages.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const driverDir = process.env.FQ_DRIVER_DIR;
const artefactsDir = process.env.FQ_ARTEFACTS_DIR;
const browserName = process.env.FQ_BROWSER ?? 'chromium';
const puppeteer = loadDriver(driverDir);

const kProblemCount = 10;
const kTestLengthMs = 10 * 60 * 1000;
const kBoxOrder = [
    'V10', 'V11', 'V20', 'V21', 'V30', 'V31', 'V40', 'V41', 'E5', 'V50', 'V51', 'E6', 'V60',
    'V61', 'E7', 'V70', 'V71', 'E8', 'V80', 'V81', 'E9', 'V90', 'V91', 'E10', 'V100', 'V101',
];
const kHandedIn = 'Результат сдан учителю.';
const kCaseTimeout = { timeout: 120000 };

// The names each version's data model gives what the page reports.
const kModels = {
    12: {
        status: 'cmi.core.lesson_status', score: 'cmi.core.score', exit: 'cmi.core.exit',
        sessionTime: 'cmi.core.session_time', response: 'student_response', wrong: 'wrong',
        // HHHH:MM:SS.SS
        timeFormat: /^(\d{2,4}):([0-5]\d):([0-5]\d(?:\.\d{1,2})?)$/,
        get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit', finish: 'LMSFinish', initialize: 'LMSInitialize',
    },
    2004: {
        status: 'cmi.success_status', score: 'cmi.score', exit: 'cmi.exit',
        sessionTime: 'cmi.session_time', response: 'learner_response', wrong: 'incorrect',
        // PT#H#M#S
        timeFormat: /^PT(\d+)H(\d+)M(\d+(?:\.\d{1,2})?)S$/,
        get: 'GetValue', set: 'SetValue', commit: 'Commit', finish: 'Terminate', initialize: 'Initialize',
    },
};

// The page's clocks, replaced before any script of a frame runs: time
// passes SPEED times as fast. The date runs as fast, and is as far ahead of
// the real one as the tab's sessionStorage says (fq-clock-ahead, in
// milliseconds): what the documents before had gained, and what a test
// adds, so that a page opened again can find its ten minutes gone.
function installClock(speed) {
    const realNow = performance.now.bind(performance);
    const realDateNow = Date.now;
    const realSetTimeout = window.setTimeout.bind(window);
    const start = realNow();
    const gained = Number(sessionStorage.getItem('fq-clock-ahead') ?? 0);
    const ahead = () => gained + (realNow() - start) * (speed - 1);
    performance.now = () => start + (realNow() - start) * speed;
    Date.now = () => realDateNow() + ahead();
    window.setTimeout = (f, delay = 0, ...rest) => realSetTimeout(f, delay / speed, ...rest);
    if (window === window.top) {
        addEventListener('pagehide', () => {
            const stored = Number(sessionStorage.getItem('fq-clock-ahead') ?? 0);
            sessionStorage.setItem('fq-clock-ahead', String(stored + (realNow() - start) * (speed - 1)));
        });
    }
}

// Moves the date of the tab's next documents on by MS.
function leapDate(page, ms) {
    return page.evaluate((by) => {
        sessionStorage.setItem('fq-clock-ahead', String(Number(sessionStorage.getItem('fq-clock-ahead') ?? 0) + by));
    }, ms);
}

let browser;
let server;
let siteDir;

before(async () => {
    // The platform's site: its page and run-time, each package under it.
    siteDir = path.join(process.env.TMPDIR ?? '/tmp', `fq-platform-${process.pid}-${browserName}`);
    await mkdir(siteDir, { recursive: true });
    await cp(path.join(here, 'platform'), siteDir, { recursive: true });
    await cp(path.join(driverDir, 'node_modules/scorm-again/dist/scorm-again.js'), path.join(siteDir, 'scorm-again.js'));
    for (const version of ['scorm12', 'scorm2004']) {
        const folder = await unpack(version);
        await cp(folder, path.join(siteDir, version, 'package'), { recursive: true });
        await cp(path.join(here, 'platform'), path.join(siteDir, version), { recursive: true });
        await cp(path.join(siteDir, 'scorm-again.js'), path.join(siteDir, version, 'scorm-again.js'));
        await rm(folder, { recursive: true, force: true });
    }
    server = await serveFolder(siteDir);
    browser = browserName === 'firefox' ? await launchFirefox(puppeteer) : await launchChromium(puppeteer);
});

after(async () => {
    await browser?.close();
    await server?.close();
    if (siteDir) await rm(siteDir, { recursive: true, force: true });
});

const element = (name) => `[data-name="${name}"]`;

// The frame the package's page stands in, its "Старт!" or its marked test
// on the screen.
async function testFrame(page) {
    const deadline = Date.now() + 30000;
    for (;;) {
        const frame = page.frames().find((one) => one.url().includes('/package/index.html'));
        if (frame) {
            // The program's form: the first screen's, taken over, has its id.
            const ready = await frame.evaluate(() => !!document.querySelector('[data-name="Form1"][id]')
                && !document.querySelector('.fq-page')?.hidden).catch(() => false);
            if (ready) return frame;
        }
        assert.ok(Date.now() < deadline, 'the package\'s page did not appear in its frame');
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// A new tab on the platform's page for VERSION ('12', '2004', 'both' for a
// platform that offers the two, 'none' for a frame with none).
async function openPlatform(version, { speed = 1 } = {}) {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.errors = errors;
    await page.setViewport({ width: 1280, height: 800 });
    await page.evaluateOnNewDocument(installClock, speed);
    const folder = version === '12' ? 'scorm12' : 'scorm2004';
    await page.goto(`${server.origin}/${folder}/host.html?version=${version}`, { waitUntil: 'load' });
    page.testFrame = await testFrame(page);
    return page;
}

async function reload(page) {
    await page.reload({ waitUntil: 'load' });
    page.testFrame = await testFrame(page);
}

// The platform's launches: each with its calls and its data at the end.
function launches(page, version) {
    const key = `fq-platform-${version}`;
    return page.evaluate((name) => JSON.parse(sessionStorage.getItem(name) ?? '{"launches": []}').launches, key);
}

function focusedName(frame) {
    return frame.evaluate(() => document.activeElement?.closest('[data-name]')?.dataset.name ?? '');
}

function textOf(frame, name) {
    return frame.$eval(element(name), (e) => e.textContent);
}

function valueOf(frame, name) {
    return frame.$eval(element(name), (e) => e.value);
}

function showing(frame, name) {
    return frame.$eval(element(name), (e) => e.checkVisibility({ visibilityProperty: true, opacityProperty: true }))
        .catch(() => false);
}

async function startTest(page) {
    const frame = page.testFrame;
    await frame.click(element('Button1'));
    await frame.waitForFunction((selector) => document.querySelector(selector)?.textContent !== '',
                                { timeout: 30000 }, element('L101'));
    await frame.waitForFunction(() => document.activeElement?.closest('[data-name]')?.dataset.name === 'V10',
                                { timeout: 10000 });
}

// Types TEXTS into the boxes in keyboard order from FROM on, Tab after each.
async function typeAnswers(page, texts, from = 0) {
    for (const [i, text] of texts.entries()) {
        assert.equal(await focusedName(page.testFrame), kBoxOrder[from + i], 'the focus is in the box to fill');
        await page.keyboard.type(text);
        await page.keyboard.press('Tab');
    }
}

function waitForMarking(frame, timeout = 30000) {
    return frame.waitForFunction((selector) => document.querySelector(selector)?.textContent !== '',
                                 { timeout }, element('C'));
}

// What the operands of the ten exercises show.
function exercisesShown(frame) {
    return frame.$$eval('[data-name^="L"], [data-name^="H"]', (labels) =>
        labels.filter((label) => /^[LH]\d+$/.test(label.dataset.name)).map((label) => `${label.dataset.name}=${label.textContent}`));
}

async function boxTexts(frame) {
    const texts = [];
    for (const name of kBoxOrder) texts.push(await valueOf(frame, name));
    return texts;
}

// The answer of exercise NUMBER as the platform is to have it, from the
// texts in keyboard order.
function answerOf(texts, number) {
    let at = 0;
    for (let n = 1; n < number; ++n) at += n >= 5 ? 3 : 2;
    const [whole, num, den] = number >= 5 ? texts.slice(at, at + 3) : ['', ...texts.slice(at, at + 2)];
    const fraction = num === '' && den === '' ? '' : `${num}/${den}`;
    return whole === '' || fraction === '' ? whole + fraction : `${whole} ${fraction}`;
}

// The keys a marked test shows, as the platform is to have them.
async function keyPatterns(frame) {
    const patterns = [];
    for (let number = 1; number <= kProblemCount; ++number) {
        const fraction = `${await textOf(frame, `O${number}0`)}/${await textOf(frame, `O${number}1`)}`;
        patterns.push(number >= 5 ? `${await textOf(frame, `C${number}`)} ${fraction}` : fraction);
    }
    return patterns;
}

// Every call of every launch succeeded, with the error code 0 after it.
function assertEveryCallSucceeded(all) {
    for (const [i, launch] of all.entries()) {
        for (const call of launch.calls) {
            const fetches = /GetValue|GetLastError|GetErrorString|GetDiagnostic/.test(call.name);
            assert.equal(call.error, '0', `launch ${i + 1}: ${call.name}(${call.args.join(', ')}) left error ${call.error}`);
            if (!fetches) assert.equal(call.result, 'true', `launch ${i + 1}: ${call.name}(${call.args.join(', ')}) returned ${call.result}`);
        }
    }
}

// The values a launch set, the last of each.
function valuesSet(launch, model) {
    const values = {};
    for (const call of launch.calls) {
        if (call.name === model.set) values[call.args[0]] = call.args[1];
    }
    return values;
}

// The launch handed the marked test in: CORRECT right answers of TEXTS,
// whose keys are PATTERNS, with the status, the score, the session time and
// the ten interactions; then commit and finish.
function assertHandedIn(version, launch, { correct, texts, patterns, descriptions }) {
    const model = kModels[version];
    const values = valuesSet(launch, model);
    const passed = correct >= 8;
    assert.equal(values[model.status], passed ? 'passed' : 'failed');
    assert.equal(values[`${model.score}.raw`], String(correct * 10));
    assert.equal(values[`${model.score}.min`], '0');
    assert.equal(values[`${model.score}.max`], '100');
    if (version === '2004') {
        assert.equal(Number(values['cmi.score.scaled']), correct / 10);
        assert.equal(values['cmi.completion_status'], 'completed');
        assert.equal(values['cmi.exit'], 'normal');
    } else {
        assert.equal(values['cmi.core.exit'], '');
    }
    assert.match(values[model.sessionTime] ?? '', model.timeFormat);
    let right = 0;
    for (let i = 0; i < kProblemCount; ++i) {
        const prefix = `cmi.interactions.${i}.`;
        assert.equal(values[`${prefix}id`], `exercise-${i + 1}`);
        assert.equal(values[`${prefix}type`], 'fill-in');
        assert.equal(values[`${prefix}${model.response}`], answerOf(texts, i + 1), `the answer to exercise ${i + 1}`);
        assert.equal(values[`${prefix}correct_responses.0.pattern`], patterns[i], `the key of exercise ${i + 1}`);
        assert.match(values[`${prefix}result`], new RegExp(`^(correct|${model.wrong})$`));
        if (values[`${prefix}result`] === 'correct') ++right;
        if (version === '2004') assert.equal(values[`${prefix}description`], descriptions[i]);
    }
    assert.equal(right, correct, 'the interactions marked correct');
    const names = launch.calls.map((call) => call.name).filter((name) => !/GetLastError/.test(name));
    assert.deepEqual(names.slice(-2), [model.commit, model.finish], 'the launch ends with commit and finish');
}

// What a screen reader says of each exercise, on its number: the 2004
// record gives it as the exercise's description.
async function descriptionsOf(frame) {
    const descriptions = [];
    for (let number = 1; number <= kProblemCount; ++number) {
        descriptions.push(await frame.evaluate((n) => [...document.querySelectorAll('.fq-label')]
            .find((one) => one.textContent === `${n})`)?.getAttribute('aria-label') ?? '', number));
    }
    return descriptions;
}

// The test a launch kept last: its boxes' texts and its time left, and
// nothing else of the test: "date@1;draws;left;texts".
function keptTexts(launch, model) {
    const kept = valuesSet(launch, model)['cmi.suspend_data'] ?? '';
    const [date, test] = kept.split('@');
    const [, draws, left, texts] = (test ?? '').split(';');
    assert.match(draws ?? '', /^\d+(,\d+)*$/, `the draws kept: ${kept}`);
    assert.match(left ?? '', /^\d+$/, `the time left kept: ${kept}`);
    return { at: Number(date), left: Number(left), texts: texts.split(',') };
}

// Waits until the last launch has kept TEXTS; what it kept.
async function waitForKept(page, version, texts) {
    const model = kModels[version];
    const deadline = Date.now() + 10000;
    for (;;) {
        const all = await launches(page, version);
        const kept = valuesSet(all.at(-1), model)['cmi.suspend_data'];
        if (kept) {
            const found = keptTexts(all.at(-1), model);
            if (JSON.stringify(found.texts) === JSON.stringify(texts)) return found;
        }
        assert.ok(Date.now() < deadline, `the test was not kept as typed: ${kept}`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

for (const version of ['12', '2004']) {
    const model = kModels[version];

    describe(`the SCORM ${version === '12' ? '1.2' : '2004'} package in ${browserName}`, () => {
        // Right answers for all but the WRONG first ones, whose denominators
        // are one more.
        for (const { wrong, grade } of [{ wrong: 0, grade: 5 }, { wrong: 2, grade: 3 }, { wrong: 3, grade: 2 }]) {
            test(`a test graded ${grade} is handed in whole, and no second test starts in the launch or the next`, kCaseTimeout, async () => {
                const page = await openPlatform(version);
                const frame = page.testFrame;
                const loaded = server.requests.length;
                await startTest(page);
                const texts = await rightTexts(frame);
                for (let i = 0; i < wrong; ++i) texts[2 * i + 1] = String(Number(texts[2 * i + 1]) + 1);
                const descriptions = await descriptionsOf(frame);
                await typeAnswers(page, texts);
                await page.keyboard.press('Enter');
                await waitForMarking(frame);
                const patterns = await keyPatterns(frame);
                assert.match(await textOf(frame, 'C'), new RegExp(`оценка - ${grade}$`));
                assert.deepEqual(server.requests.slice(loaded), [], 'the page made a request of its own');
                const all = await launches(page, version);
                assert.equal(all.length, 1);
                assertEveryCallSucceeded(all);
                assertHandedIn(version, all[0], { correct: kProblemCount - wrong, texts, patterns, descriptions });
                if (artefactsDir) {
                    await mkdir(artefactsDir, { recursive: true });
                    await writeFile(path.join(artefactsDir, `${browserName}-scorm${version}-graded-${grade}.json`),
                                    JSON.stringify(all[0], null, 1));
                }

                // The test handed in was the attempt: the page says so, and
                // no key or click starts another.
                assert.equal(await textOf(frame, 'Label2'), kHandedIn);
                assert.equal(await showing(frame, 'Label2'), true);
                assert.equal(await showing(frame, 'Button1'), false, '«Старт!» is offered again');
                for (const key of ['Tab', 'Tab', 'Enter', ' ']) await page.keyboard.press(key);
                const shown = await exercisesShown(frame);
                await frame.click(element('Label2'));
                assert.deepEqual(await exercisesShown(frame), shown);
                assert.equal((await launches(page, version))[0].calls.filter((call) => call.name === model.initialize).length, 1);

                // Launched again, the attempt handed in stays so.
                await reload(page);
                assert.match(await textOf(page.testFrame, 'Label1'), /результат сдан учителю/, 'the next launch says the result was handed in');
                assert.equal(await showing(page.testFrame, 'Button1'), false, 'the next launch offers «Старт!»');
                const again = await launches(page, version);
                assert.equal(valuesSet(again[1], model)[`${model.score}.raw`], undefined, 'the next launch reported a score');
                assert.deepEqual(page.errors, []);
                await page.close();
            });
        }

        test('the ten minutes end the test on a sped-up clock, and the test is handed in', kCaseTimeout, async () => {
            const page = await openPlatform(version, { speed: 100 });
            const frame = page.testFrame;
            await startTest(page);
            await page.keyboard.type('1');
            await waitForMarking(frame, 60000);
            const patterns = await keyPatterns(frame);
            assert.match(await textOf(frame, 'C'), /оценка - 2$/);
            const all = await launches(page, version);
            assertEveryCallSucceeded(all);
            const texts = ['1', ...Array(kBoxOrder.length - 1).fill('')];
            assertHandedIn(version, all[0], { correct: 0, texts, patterns, descriptions: await descriptionsOf(frame) });
            await page.close();
        });

        test('a reload mid-test resumes the same exercises, answers and time left; the test then handed in whole', kCaseTimeout, async () => {
            const page = await openPlatform(version);
            await startTest(page);
            const startedAt = Date.now();
            const texts = await rightTexts(page.testFrame);
            const exercises = await exercisesShown(page.testFrame);
            // Exercises 1 and 2 right, a wrong denominator in exercise 3.
            await typeAnswers(page, [...texts.slice(0, 5), '999']);
            const typed = await boxTexts(page.testFrame);
            const reloadStarted = Date.now();
            await reload(page);
            const reloaded = Date.now();
            assert.deepEqual(await exercisesShown(page.testFrame), exercises, 'the same exercises');
            assert.deepEqual(await boxTexts(page.testFrame), typed, 'the same answers');
            assert.equal(await showing(page.testFrame, 'Button1'), false, '«Старт!» is offered while the test is answered');
            let all = await launches(page, version);
            assert.equal(valuesSet(all[0], model)[model.exit], 'suspend', 'the page left mid-test did not say suspend');
            assert.deepEqual(keptTexts(all[0], model).texts, typed, 'the first launch kept the boxes\' texts and no key');
            // Typed into, the resumed test is kept again, with the time it
            // has left: the ten minutes less the time before the reload and
            // what of the reload passed before the test was resumed.
            await page.testFrame.click(element(kBoxOrder[6]));
            await page.keyboard.type('-1');
            await page.keyboard.press('Tab');
            await page.keyboard.type('3');
            typed[6] = '-1';
            typed[7] = '3';
            const keptAgain = await waitForKept(page, version, typed);
            const ran = keptAgain.at - startedAt;
            assert.ok(keptAgain.left <= kTestLengthMs - (reloadStarted - startedAt) + 2000,
                      `${keptAgain.left} ms left after ${reloadStarted - startedAt} ms before the reload`);
            assert.ok(keptAgain.left >= kTestLengthMs - (Date.now() - startedAt) - 2000,
                      `${keptAgain.left} ms left after ${ran} ms in all, ${reloaded - reloadStarted} of them reloading`);
            await page.testFrame.click(element('Button2'));
            await waitForMarking(page.testFrame);
            const patterns = await keyPatterns(page.testFrame);
            all = await launches(page, version);
            assertEveryCallSucceeded(all);
            assert.equal(all.length, 2);
            const correct = texts[6] === '-1' && texts[7] === '3' ? 3 : 2;
            assertHandedIn(version, all[1], { correct, texts: typed, patterns, descriptions: await descriptionsOf(page.testFrame) });
            await page.close();
        });

        test('a page opened again after its ten minutes is marked at once with what was kept', kCaseTimeout, async () => {
            const page = await openPlatform(version);
            await startTest(page);
            await page.keyboard.type('1');
            await page.keyboard.press('Tab');
            await page.keyboard.type('2');
            await leapDate(page, kTestLengthMs + 60000);
            await reload(page);
            await waitForMarking(page.testFrame, 5000);
            assert.equal(await valueOf(page.testFrame, 'V10'), '1');
            const patterns = await keyPatterns(page.testFrame);
            const all = await launches(page, version);
            assertEveryCallSucceeded(all);
            const texts = ['1', '2', ...Array(kBoxOrder.length - 2).fill('')];
            assertHandedIn(version, all[1], { correct: 0, texts, patterns, descriptions: await descriptionsOf(page.testFrame) });
            await page.close();
        });
    });
}

describe(`the page in a frame in ${browserName}`, () => {
    test('with no platform around it, it is today\'s page, «Старт!» offered again after the marking', kCaseTimeout, async () => {
        const page = await openPlatform('none');
        await startTest(page);
        await typeAnswers(page, await rightTexts(page.testFrame));
        await page.keyboard.press('Enter');
        await waitForMarking(page.testFrame);
        assert.equal(await showing(page.testFrame, 'Button1'), true);
        assert.equal(await showing(page.testFrame, 'Label2'), false);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    test('a platform with both versions is spoken to in SCORM 2004 alone', kCaseTimeout, async () => {
        const page = await openPlatform('both');
        await startTest(page);
        await page.testFrame.click(element('Button2'));
        await waitForMarking(page.testFrame);
        const all = await launches(page, 'both');
        assert.ok(all[0].calls.length > 0);
        assert.deepEqual([...new Set(all[0].calls.map((call) => call.name))].filter((name) => name.startsWith('LMS')), []);
        assert.equal(await page.evaluate(() => window.fqPlatform12.launch.calls.length), 0);
        await page.close();
    });
});
