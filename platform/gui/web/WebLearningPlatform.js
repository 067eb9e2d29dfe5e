// The page's side of the learning platform (WebLearningPlatform.cpp): the
// platform's run-time object found the standard way, and each of its calls
// made with its result and its error code checked. A platform that refuses
// a call, throws, or cannot be reached across origins is one that failed:
// the program goes on without it and the pupil is shown nothing.

mergeInto(LibraryManager.library, {
  $Platform: {
    api: null,
    version: 0, // 12 or 2004 once taken in
    started: 0, // performance.now() at the start of the session

    // The run-time object NAME in WINDOW or one of its parents, a bounded
    // number of levels up; null where a window cannot be read (another
    // origin) or has none.
    findAbove: function (name, start) {
      let window = start;
      for (let level = 0; window && level <= 10; ++level) {
        try {
          const api = window[name];
          if (api && typeof api === 'object') return api;
          if (window.parent === window) return null;
          window = window.parent;
        } catch (error) {
          return null;
        }
      }
      return null;
    },

    // SCORM 2004 first, then 1.2: each in the page's parents, then in its
    // opener's.
    find: function () {
      const versions = [
        {version: 2004, name: 'API_1484_11', functions: ['Initialize', 'Terminate', 'GetValue',
                                                         'SetValue', 'Commit', 'GetLastError']},
        {version: 12, name: 'API', functions: ['LMSInitialize', 'LMSFinish', 'LMSGetValue',
                                               'LMSSetValue', 'LMSCommit', 'LMSGetLastError']},
      ];
      for (const one of versions) {
        let opener = null;
        try {
          opener = window.opener;
        } catch (error) {
          opener = null;
        }
        for (const start of [window.parent === window ? null : window.parent, opener]) {
          const api = start ? Platform.findAbove(one.name, start) : null;
          if (api && one.functions.every((f) => typeof api[f] === 'function')) {
            return {api: api, version: one.version};
          }
        }
      }
      return null;
    },

    // Calls the run-time's function of each version's name with ARGS:
    // {ok, value}, ok only when it returned and its error code is 0.
    call: function (names, args, isGet) {
      const api = Platform.api;
      if (!api) return {ok: false, value: ''};
      const name = Platform.version === 2004 ? names[1] : names[0];
      try {
        const value = String(api[name].apply(api, args));
        const error = String(Platform.version === 2004 ? api.GetLastError() : api.LMSGetLastError());
        const ok = error === '0' && (isGet || value === 'true');
        return {ok: ok, value: ok ? value : ''};
      } catch (error) {
        return {ok: false, value: ''};
      }
    },
  },

  // Finds the platform and starts the session: 12 or 2004, or 0 where there
  // is none or it does not take the page in.
  fq_platform_connect__deps: ['$Platform'],
  fq_platform_connect: function () {
    const found = Platform.find();
    if (!found) return 0;
    Platform.api = found.api;
    Platform.version = found.version;
    if (!Platform.call(['LMSInitialize', 'Initialize'], [''], false).ok) {
      Platform.api = null;
      Platform.version = 0;
      return 0;
    }
    Platform.started = performance.now();
    return Platform.version;
  },

  // A value of the platform's data model, or null where it has none.
  fq_platform_get__deps: ['$Platform'],
  fq_platform_get: function (element) {
    const result = Platform.call(['LMSGetValue', 'GetValue'], [UTF8ToString(element)], true);
    return result.ok ? allocateUTF8(result.value) : 0;
  },

  fq_platform_set__deps: ['$Platform'],
  fq_platform_set: function (element, value) {
    return Platform.call(['LMSSetValue', 'SetValue'], [UTF8ToString(element), UTF8ToString(value)],
                         false).ok ? 1 : 0;
  },

  fq_platform_commit__deps: ['$Platform'],
  fq_platform_commit: function () {
    return Platform.call(['LMSCommit', 'Commit'], [''], false).ok ? 1 : 0;
  },

  // Ends the session; the platform takes no call after it.
  fq_platform_finish__deps: ['$Platform'],
  fq_platform_finish: function () {
    const ok = Platform.call(['LMSFinish', 'Terminate'], [''], false).ok;
    Platform.api = null;
    return ok ? 1 : 0;
  },

  // The session's length so far, in milliseconds.
  fq_platform_session_ms__deps: ['$Platform'],
  fq_platform_session_ms: function () {
    return performance.now() - Platform.started;
  },

  // The date, in milliseconds: the clock a kept test's time left is read
  // against at the next launch, which may be on another day.
  fq_platform_date_ms: function () {
    return Date.now();
  },

  // Every second, and when the page is left, the program keeps the test
  // being answered.
  fq_platform_watch: function () {
    const keep = function () {
      _fq_on_platform_keep();
      setTimeout(keep, 1000);
    };
    setTimeout(keep, 1000);
    window.addEventListener('pagehide', function () {
      _fq_on_platform_leave();
    });
  },
});
