# The web page in a real browser of the X session, for the tests with a
# screen reader, sourced after xsession.sh: the browser with a fresh profile
# of its own, in Russian, exposing the page over AT-SPI, and listening on a
# port of its own for its remote protocol, which moves the page's clock.

# start_browser firefox|chromium FOLDER: opens FOLDER's index.html and waits
# until the browser's window shows with the page's title. Sets $pid and
# $window.
start_browser() {
    local browser=$1 page
    page="file://$(cd "$2" && pwd)/index.html"
    local settings=(PATH="$PATH" HOME="$HOME" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
        DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
        DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS")
    [[ -v LOCPATH ]] && settings+=(LOCPATH="$LOCPATH")
    local profile=$work/profile
    mkdir -p "$profile"
    case $browser in
    firefox)
        # Nothing of the browser's own first run, updates or news.
        cat >"$profile/user.js" <<'PREFS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("browser.newtab.preload", false);
user_pref("browser.sessionstore.resume_from_crash", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.disabledForTesting", true);
user_pref("app.normandy.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("intl.accept_languages", "ru-RU");
user_pref("accessibility.force_disabled", 0);
PREFS
        env -i "${settings[@]}" GNOME_ACCESSIBILITY=1 "${FQ_FIREFOX:-/usr/bin/firefox-esr}" \
            --no-remote --profile "$profile" --remote-debugging-port 0 "$page" >"$work/browser.log" 2>&1 &
        ;;
    chromium)
        # No offer to translate the page, which the command line's switch
        # does not stop: the profile's own setting does.
        mkdir -p "$profile/Default"
        echo '{"translate": {"enabled": false}}' >"$profile/Default/Preferences"
        # A root or container run has no sandbox.
        env -i "${settings[@]}" "${FQ_CHROMIUM:-/usr/bin/chromium}" --no-sandbox \
            --force-renderer-accessibility --user-data-dir="$profile" --no-first-run \
            --no-default-browser-check --disable-features=Translate,TranslateUI --accept-lang=ru-RU,ru --disable-sync \
            --disable-background-networking --disable-component-update --password-store=basic \
            --lang=ru-RU --remote-debugging-port=0 "$page" >"$work/browser.log" 2>&1 &
        ;;
    *) fail "no such browser: $browser" ;;
    esac
    pid=$!
    browser_name=$browser
    wait_for "the browser's window with the page's title" page_window_shown
}

# start_page_clock CLOCK_FILE: moves the page's clock on by the offset the
# file holds whenever it changes (page-clock.mjs), until the test ends.
start_page_clock() {
    [[ -n ${FQ_DRIVER_DIR:-} ]] || fail "FQ_DRIVER_DIR names no folder of the driver"
    wait_for "the browser to tell the port of its remote protocol" remote_port_told
    FQ_DRIVER_DIR=$FQ_DRIVER_DIR node "$(dirname "${BASH_SOURCE[0]}")/page-clock.mjs" \
        "$endpoint" "$browser_name" "$1" >"$work/page-clock.log" 2>&1 &
}

remote_port_told() {
    running "$pid" "the browser"
    endpoint=$(grep -o -m 1 'ws://127\.0\.0\.1:[0-9]*' "$work/browser.log")
    [[ -n $endpoint ]]
}

page_window_shown() {
    running "$pid" "the browser"
    window=$(xdotool search --onlyvisible --name '^Тест "Сложение' | head -n 1)
    [[ -n $window ]]
}

# Closes the browser's window through the window manager; the browser ends.
close_browser() {
    wmctrl -i -c "$window" || fail "the window manager did not take the request to close the window"
    wait_for "the browser to end after its window was closed" ended
}
