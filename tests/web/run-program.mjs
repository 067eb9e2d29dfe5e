// Runs a test program built with Emscripten in headless Chromium and exits
// with its exit status:
//   node run-program.mjs DRIVER_DIR PAGE_DIR SECONDS PROGRAM.js [ARGUMENT...]
// The program runs in the real page of PAGE_DIR (its index.html, style and
// font) in place of the page's own program, served on the loopback, and its
// main gets the arguments. Its output comes out here as it is printed. Its
// clicks and keys (platform/gui/web's WebTesting.cpp) come here through
// fqTestInput and go to the browser through the DevTools protocol, so the
// browser takes them as a user's: trusted events that move the focus and
// type text.

import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { launchChromium, loadDriver, serveFolder, withDeadline } from './browser.mjs';

const [driverDir, pageDir, seconds, program, ...programArguments] = process.argv.slice(2);
if (!program) {
    console.error('usage: run-program.mjs DRIVER_DIR PAGE_DIR SECONDS PROGRAM.js [ARGUMENT...]');
    process.exit(2);
}

// The first screen's script, which asks for the page's program.
const kPageScript = '<script src="first-screen.js"></script>';

// The first screen the page shows before its program has loaded.
const kFirstScreen = /<div class="fq-page fq-first">.*?<\/div>/s;

// The page with the test program in place of its own, and without the
// page's first screen, which is the test's program's to make; the page's
// Content-Security-Policy lets only its own files run.
async function pageOf(script) {
    const page = await readFile(path.join(pageDir, 'index.html'), 'utf8');
    if (!page.includes(kPageScript) || !kFirstScreen.test(page)) {
        throw new Error(`${pageDir}/index.html loads its program otherwise than with ${kPageScript}, or has no first screen`);
    }
    return page.replace(kPageScript, '<script src="__run__.js" defer></script>').replace(kFirstScreen, '');
}

// What the program reads from its environment, passed on from ours.
const kPassedOn = ['SOAK_TESTS'];

// Loads the program and calls its main with ARGV, in an environment that
// holds the variables of kPassedOn that are set here; the outcome goes to
// window.fqResult.
function starterOf(script, argv) {
    const environment = Object.fromEntries(
        kPassedOn.filter((name) => process.env[name]).map((name) => [name, process.env[name]]));
    return `var Module = {
    noInitialRun: true,
    preRun: [() => Object.assign(ENV, ${JSON.stringify(environment)})],
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onAbort: (what) => { window.fqResult = { error: 'aborted: ' + what }; },
    onExit: (code) => { window.fqResult = { code }; },
    onRuntimeInitialized() {
        const argv = ${JSON.stringify([script, ...argv])};
        const pointers = argv.map((text) => {
            const size = Module.lengthBytesUTF8(text) + 1;
            const pointer = Module._malloc(size);
            Module.stringToUTF8(text, pointer, size);
            return pointer;
        });
        const array = Module._malloc(4 * (pointers.length + 1));
        pointers.forEach((pointer, i) => { Module.HEAPU32[array / 4 + i] = pointer; });
        Module.HEAPU32[array / 4 + pointers.length] = 0;
        Promise.resolve(Module.ccall('main', 'number', ['number', 'number'],
                                     [pointers.length, array], { async: true }))
            .then((code) => { window.fqResult ??= { code }; },
                  (error) => { window.fqResult ??= { error: String(error && error.stack || error) }; });
    },
};
const program = document.createElement('script');
program.src = ${JSON.stringify(script)};
program.onerror = () => { window.fqResult = { error: 'cannot load ${script}' }; };
document.head.appendChild(program);
`;
}

// The keys of Testing::TKey as the browser's key names.
const kKeys = {
    Tab: ['Tab'],
    BackTab: ['Shift', 'Tab'],
    Space: ['Space'],
    Enter: ['Enter'],
    KeypadEnter: ['NumpadEnter'],
    Backspace: ['Backspace'],
    Escape: ['Escape'],
    Undo: ['Control', 'KeyZ'],
};

async function pressChord(keyboard, keys) {
    for (const key of keys.slice(0, -1)) await keyboard.down(key);
    await keyboard.press(keys.at(-1));
    for (const key of keys.slice(0, -1).reverse()) await keyboard.up(key);
}

// A character the US layout has is pressed as its key; any other (a
// Cyrillic letter) as a key of a layout that has it, with its text.
async function typeText(page, session, text) {
    for (const character of text) {
        if (page.keyboard.charIsKey(character)) {
            await page.keyboard.press(character);
        } else {
            const key = { key: character, text: character, unmodifiedText: character };
            await session.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
            await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: character });
        }
    }
}

async function paste(page, text) {
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await pressChord(page.keyboard, ['Control', 'KeyV']);
}

// The message of the browser's own dialog that opened last and is not yet
// asked for.
let lastDialog = null;

// A dialog of the browser's own (window.confirm) stops the page until it is
// answered: it is answered at once as Enter does, and its message kept.
async function answerDialog(dialog) {
    lastDialog = dialog.message();
    console.error(`the page's ${dialog.type()} box: «${dialog.message()}», answered as Enter does`);
    await dialog.accept();
}

async function input(page, session, kind, argument) {
    switch (kind) {
    case 'click':
        await page.mouse.click(argument.x, argument.y);
        return true;
    case 'key':
        if (!(argument in kKeys)) throw new Error(`no key ${argument}`);
        await pressChord(page.keyboard, kKeys[argument]);
        return true;
    case 'type':
        await typeText(page, session, argument);
        return true;
    case 'paste':
        await paste(page, argument);
        return true;
    case 'grab':
        return page.screenshot({ clip: argument, encoding: 'base64', captureBeyondViewport: false });
    case 'dialog': {
        const message = lastDialog;
        lastDialog = null;
        return message;
    }
    default:
        throw new Error(`no input ${kind}`);
    }
}

async function run() {
    const puppeteer = loadDriver(driverDir);
    const script = path.basename(program);
    const server = await serveFolder([path.dirname(path.resolve(program)), pageDir], {
        '/__run__.html': await pageOf(script),
        '/__run__.js': starterOf(script, programArguments),
    });
    const browser = await launchChromium(puppeteer);
    try {
        await browser
            .defaultBrowserContext()
            .overridePermissions(server.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        const page = await browser.newPage();
        await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
        const session = await page.createCDPSession();
        let pageError = null;
        page.on('console', (message) => {
            const line = message.text();
            (message.type() === 'error' ? process.stderr : process.stdout).write(line + '\n');
        });
        page.on('pageerror', (error) => {
            pageError = error;
            console.error(`error in the page: ${error.message}`);
        });
        page.on('error', (error) => {
            pageError = error;
            console.error(`the page crashed: ${error.message}`);
        });
        page.on('dialog', answerDialog);
        await page.exposeFunction('fqTestInput', (kind, argument) => input(page, session, kind, argument));
        await page.goto(`${server.origin}/__run__.html`);
        const result = await page
            .waitForFunction(() => window.fqResult, { timeout: 0, polling: 100 })
            .then((handle) => handle.jsonValue());
        if (result.error) {
            console.error(`the program failed: ${result.error}`);
            return 1;
        }
        if (pageError && result.code === 0) {
            console.error('the program passed, but its page reported an error');
            return 1;
        }
        return result.code;
    } finally {
        await browser.close();
        await server.close();
    }
}

const limit = Number(seconds);
withDeadline(run(), limit, `${program} did not finish within ${limit} s`).then(
    (code) => process.exit(code),
    (error) => {
        console.error(error.message);
        process.exit(1);
    },
);
