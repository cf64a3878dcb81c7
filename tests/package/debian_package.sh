#!/bin/sh
# The Debian package as users get it, built by CPack from the finished build and checked.
#   debian_package.sh build CPACK CPACK_CONFIG DIR   writes DIR/avrpilot_<version>_<arch>.deb
#   debian_package.sh lintian LINTIAN DIR            lintian reports no error on it
#   debian_package.sh versions VERSION DIR METAINFO  the package, its changelog and the
#                                                    metainfo's newest release name VERSION
set -u

the_deb() {
    set -- "$1"/avrpilot_*.deb
    [ $# -eq 1 ] && [ -f "$1" ] || { echo "no single package in $(dirname "$1")" >&2; exit 1; }
    echo "$1"
}

case $1 in
build)
    cpack=$2 config=$3 dir=$4
    rm -rf "$dir"
    "$cpack" -G DEB --config "$config" -B "$dir" >"$dir.log" 2>&1 || { cat "$dir.log"; exit 1; }
    the_deb "$dir"
    ;;
lintian)
    lintian=$2 deb=$(the_deb "$3") || exit 1
    # Warnings and notes are printed for the log; only errors fail.
    "$lintian" --fail-on error --info "$deb"
    ;;
versions)
    version=$2 deb=$(the_deb "$3") metainfo=$4 || exit 1
    failed=0
    package=$(dpkg-deb -f "$deb" Version)
    # The package's version is the program's with the packaging's own revision after it.
    [ "${package%-*}" = "$version" ] || { echo "package $package, program $version"; failed=1; }
    changelog=$(dpkg-deb --fsys-tarfile "$deb" |
                tar -xOf - ./usr/share/doc/avrpilot/changelog.Debian.gz | gzip -dc | head -n 1)
    case $changelog in
        "avrpilot ($package) "*) ;;
        *) echo "changelog's newest entry: $changelog; package $package"; failed=1 ;;
    esac
    release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
    [ "$release" = "$version" ] || { echo "metainfo's newest release $release, program $version"; failed=1; }
    exit $failed
    ;;
*)
    echo "unknown step $1" >&2; exit 2 ;;
esac
