// What the browser tests share: the driver loaded from where `npm ci`
// installed it, a static server on the loopback for a folder, and a
// headless browser launched with a deadline.

import { createRequire } from 'node:module';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

// puppeteer-core from the driver folder, which lies in the build tree.
export function loadDriver(driverDir) {
    const require = createRequire(path.join(path.resolve(driverDir), 'package.json'));
    try {
        return require('puppeteer-core');
    } catch (error) {
        throw new Error(`no driver in ${driverDir}: install it with tests/web/install-driver.sh ${driverDir}`,
                        { cause: error });
    }
}

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.woff2': 'font/woff2',
    '.css': 'text/css; charset=utf-8',
    '.txt': 'text/plain; charset=utf-8',
    '.png': 'image/png',
    '.zip': 'application/zip',
};

// Serves on 127.0.0.1, at a port of the system's choice, the files of the
// folders `roots` (the first that has a file gives it); `extra` maps a path
// to a text served in place of a file. Every request is recorded, so that a
// test can check what the page asked for.
export async function serveFolder(roots, extra = {}) {
    const folders = (Array.isArray(roots) ? roots : [roots]).map((root) => path.resolve(root));
    const requests = [];
    const server = createServer(async (request, response) => {
        const url = new URL(request.url, 'http://localhost');
        const name = decodeURIComponent(url.pathname);
        requests.push(name);
        if (name in extra) {
            response.writeHead(200, { 'Content-Type': kTypes[path.extname(name)] ?? 'text/plain' });
            response.end(extra[name]);
            return;
        }
        const relative = path.normalize(name === '/' ? '/index.html' : name);
        for (const folder of folders) {
            try {
                const body = await readFile(path.join(folder, relative));
                response.writeHead(200, {
                    'Content-Type': kTypes[path.extname(relative)] ?? 'application/octet-stream',
                    'Cache-Control': 'no-store',
                });
                response.end(body);
                return;
            } catch {
                // not in this folder
            }
        }
        response.writeHead(404).end();
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const origin = `http://127.0.0.1:${server.address().port}`;
    return { origin, requests, close: () => new Promise((resolve) => server.close(resolve)) };
}

export const kChromium = process.env.FQ_CHROMIUM ?? '/usr/bin/chromium';
export const kFirefox = process.env.FQ_FIREFOX ?? '/usr/bin/firefox-esr';

// Debian's Chromium, headless, without the sandbox a root or container run
// cannot have. The user profile is a fresh temporary one each time.
export function launchChromium(puppeteer, extraArgs = []) {
    return puppeteer.launch({
        executablePath: kChromium,
        headless: true,
        args: [
            '--no-sandbox',
            '--headless=new',
            '--disable-gpu',
            '--no-first-run',
            '--no-default-browser-check',
            '--disable-extensions',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--lang=ru-RU',
            '--font-render-hinting=none',
            ...extraArgs,
        ],
        protocolTimeout: 120000,
        timeout: 60000,
    });
}

// Firefox ESR, headless, driven through WebDriver BiDi.
export function launchFirefox(puppeteer) {
    return puppeteer.launch({
        browser: 'firefox',
        executablePath: kFirefox,
        headless: true,
        extraPrefsFirefox: { 'intl.accept_languages': 'ru-RU' },
        protocolTimeout: 120000,
        timeout: 60000,
    });
}

// Rejects with `message` when `promise` has not settled within `seconds`.
export function withDeadline(promise, seconds, message) {
    let timer;
    const deadline = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(message)), seconds * 1000);
    });
    return Promise.race([promise, deadline]).finally(() => clearTimeout(timer));
}
