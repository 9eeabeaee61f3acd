# The Wine set-up that the Windows tests share. Sourced:
#   wine_env PREFIX     exports what Wine needs to run in PREFIX and only there
#   wine_prefix_ready   makes the prefix on first use (about 10 s), once even
#                       when several tests start together

wine_env() {
  export WINEPREFIX=$1
  case $WINEPREFIX in /*) ;; *) WINEPREFIX=$PWD/$WINEPREFIX ;; esac
  # 64-bit only: Debian's wine64 runs no 32-bit program.
  export WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  # No Mono or Gecko downloads; no debugger, so that a crash ends the
  # program instead of waiting in winedbg; no menu entries or file
  # associations written into the host's desktop.
  export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
  # Wine links the user's folders to those in HOME: these stay in the prefix.
  export HOME=$WINEPREFIX/home
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
  mkdir -p "$HOME" || return 1
}

wine_prefix_ready() {
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] && exit 0
    # wineboot says that it has no 32-bit rundll32 to run; that is expected.
    if ! wine wineboot --init >"$WINEPREFIX.log" 2>&1 || ! wineserver --wait; then
      echo "wine: could not make the prefix $WINEPREFIX:" >&2
      cat "$WINEPREFIX.log" >&2
      exit 1
    fi
    [ -f "$WINEPREFIX/system.reg" ] || { echo "wine: no system.reg in $WINEPREFIX" >&2; exit 1; }
  ) 9>"$WINEPREFIX.lock"
}
