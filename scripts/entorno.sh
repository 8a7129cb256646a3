# Shared by run.sh and test.sh: the packages, and one compiler cache for both builds.
scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/brivanta-ccache}"
