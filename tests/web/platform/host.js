// A learning platform for the tests: scorm-again's run-time of the version
// the address names (?version=12 or 2004; both, or none) as the page's API
// object, the package's page opened in a frame under it. Every call the
// page makes is recorded with its result and the error code after it. The
// platform's data outlives a reload, as a platform's server keeps it, in
// the tab's sessionStorage: what a launch left (its exit, status and
// suspend_data) is what the next launch starts from, and each launch's
// record is kept.
(function () {
    const asked = new URLSearchParams(location.search).get('version');

    // The run-time of VERSION, recording into the launches kept as KEY.
    function makePlatform(version, key) {
        const scorm2004 = version === '2004';
        const store = JSON.parse(sessionStorage.getItem(key) ?? '{"launches": []}');
        const last = store.launches.at(-1)?.cmi?.cmi;
        const api = scorm2004 ? new window.Scorm2004API({ logLevel: 5 }) : new window.Scorm12API({ logLevel: 5 });

        // The next launch of an attempt left suspended resumes it; one
        // handed in keeps its status.
        if (last) {
            const resume = (scorm2004 ? last.exit : last.core.exit) === 'suspend';
            const suspend_data = resume ? last.suspend_data : '';
            const entry = resume ? 'resume' : '';
            api.loadFromJSON(scorm2004
                ? { completion_status: last.completion_status, success_status: last.success_status, entry, suspend_data }
                : { core: { lesson_status: last.core.lesson_status, entry }, suspend_data });
        }

        const launch = { version, calls: [], cmi: null };
        store.launches.push(launch);
        const save = () => {
            launch.cmi = JSON.parse(JSON.stringify(api.renderCMIToJSONObject()));
            sessionStorage.setItem(key, JSON.stringify(store));
        };
        const lastError = (scorm2004 ? api.GetLastError : api.LMSGetLastError).bind(api);
        const functions = scorm2004
            ? ['Initialize', 'Terminate', 'GetValue', 'SetValue', 'Commit', 'GetLastError', 'GetErrorString', 'GetDiagnostic']
            : ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError',
               'LMSGetErrorString', 'LMSGetDiagnostic'];
        for (const name of functions) {
            const original = api[name].bind(api);
            api[name] = (...args) => {
                const result = original(...args);
                launch.calls.push({ name, args, result: String(result), error: String(lastError()) });
                save();
                return result;
            };
        }
        save();
        return { api, launch };
    }

    if (asked === '12' || asked === 'both') {
        window.fqPlatform12 = makePlatform('12', asked === 'both' ? 'fq-platform-both-12' : 'fq-platform-12');
        window.API = window.fqPlatform12.api;
    }
    if (asked === '2004' || asked === 'both') {
        window.fqPlatform2004 = makePlatform('2004', `fq-platform-${asked}`);
        window.API_1484_11 = window.fqPlatform2004.api;
    }
    addEventListener('DOMContentLoaded', () => {
        document.getElementById('sco').src = 'package/index.html';
    });
})();
