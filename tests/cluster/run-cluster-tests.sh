#!/usr/bin/env bash
# Starts a three-node cluster of its own, runs the cluster tests against it and stops every node it
# started, also when a test fails or crashes.
set -uo pipefail
SCRIPTS=$1
TEST=$2
if [ ! -f /usr/lib/galera/libgalera_smm.so ] || ! command -v rsync >/dev/null; then
  echo "SKIPPED: galera-4 or rsync is missing (scripts/common.sh installs them)"
  exit 77
fi
export CLUSTER_BASE=$(mktemp -d /tmp/dzcluster.XXXXXX)
# Ports below the kernel's range for outgoing connections (32768 up), so no client socket holds one of
# them; a base is taken only when every port of the three nodes is free.
ports_free() {
  local p
  for p in $1 $(($1 + 1)) $(($1 + 2)) $(seq $(($1 + 100)) $(($1 + 108))); do
    ss -Hltn "sport = :$p" 2>/dev/null | grep -q . && return 1
  done
  return 0
}
if [ -z "${CLUSTER_PORT:-}" ]; then
  for _ in $(seq 1 50); do
    CLUSTER_PORT=$((20000 + RANDOM % 10000))
    ports_free "$CLUSTER_PORT" && break
  done
fi
export CLUSTER_PORT
stop() { CLUSTER_WIPE=1 "$SCRIPTS/cluster-stop"; }
trap stop EXIT
# A port taken between the check and the start fails the start: once more on other ports.
if ! DB_NAME=dz_cluster DB_USER=dztest DB_PASS=dztest_pw "$SCRIPTS/cluster-start"; then
  CLUSTER_WIPE=1 "$SCRIPTS/cluster-stop"
  export CLUSTER_BASE=$(mktemp -d /tmp/dzcluster.XXXXXX)
  export CLUSTER_PORT=$(( (CLUSTER_PORT - 20000 + 3000) % 10000 + 20000 ))
  DB_NAME=dz_cluster DB_USER=dztest DB_PASS=dztest_pw "$SCRIPTS/cluster-start" || exit 1
fi
mariadb --defaults-file="$CLUSTER_BASE/node1/my.cnf" -e \
  "GRANT ALL PRIVILEGES ON *.* TO 'dztest'@'localhost'; GRANT ALL PRIVILEGES ON *.* TO 'dztest'@'%'"
export DAZIZURA_CLUSTER_SCRIPTS=$SCRIPTS
export DAZIZURA_TEST_DB_SOCKET=$CLUSTER_BASE/node1/mysql.sock DAZIZURA_TEST_DB_USER=dztest DAZIZURA_TEST_DB_PASSWORD=dztest_pw
"$TEST"
