// The page's packages for a learning platform in build/web/package/, one
// for each version of SCORM, and a way to unpack one.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readdir } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
const packageDir = process.env.FQ_PACKAGE_DIR;

export const kVersions = [
    { name: 'scorm12', schemas: 'scorm12edition', schemaVersion: '1.2', launch: 'adlcp:scormtype' },
    { name: 'scorm2004', schemas: 'scorm20044thedition', schemaVersion: '2004 4th Edition', launch: 'adlcp:scormType' },
];

// The package of VERSION unpacked into a new folder.
export async function unpack(version) {
    const zips = (await readdir(packageDir)).filter((name) => name.startsWith(`fraction-quiz-${version}-`) && name.endsWith('.zip'));
    assert.equal(zips.length, 1, `one package for ${version} in ${packageDir}: ${zips}`);
    const folder = await mkdtemp(path.join(tmpdir(), `fq-${version}-`));
    await run('unzip', ['-q', path.join(packageDir, zips[0]), '-d', folder]);
    return folder;
}

