# Wine for the tests, sourced by them: where it is, and the environment every
# Wine process of a test runs in. Needs $wine_dir, the build's Wine folder.

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

export WINEDEBUG=-all
# No desktop entries in a home folder for the Start menu, no offer to
# install Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export HOME=$wine_dir/home

# Wine runs in Russian, so that its code page is 1251 and its own texts are
# Russian, with the locale made in the build folder.
wine_locale=(LOCPATH="$wine_dir/locale" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8)
run_wine() {
    env "${wine_locale[@]}" "$wine" "$@"
}

# new_prefix: a Wine prefix of its own in a new folder of the build's Wine
# folder, a hard-linked copy of the prepared one; sets $run and exports
# WINEPREFIX. Wine writes a file that has other links in place: the
# registry and the .ini files, which it rewrites, are copies.
new_prefix() {
    run=$(mktemp -d "$wine_dir/run.XXXXXX")
    export WINEPREFIX=$run/prefix
    cp -al "$wine_dir/prefix" "$WINEPREFIX"
    local file
    for file in "$WINEPREFIX"/*.reg "$WINEPREFIX"/drive_c/windows/*.ini; do
        cp --remove-destination "$wine_dir/prefix/${file#"$WINEPREFIX"/}" "$file"
    done
}
