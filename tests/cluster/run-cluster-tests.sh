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
export CLUSTER_PORT=${CLUSTER_PORT:-$((35000 + RANDOM % 2000))}
stop() { CLUSTER_WIPE=1 "$SCRIPTS/cluster-stop"; }
trap stop EXIT
DB_NAME=dz_cluster DB_USER=dztest DB_PASS=dztest_pw "$SCRIPTS/cluster-start" || exit 1
mariadb --defaults-file="$CLUSTER_BASE/node1/my.cnf" -e \
  "GRANT ALL PRIVILEGES ON *.* TO 'dztest'@'localhost'; GRANT ALL PRIVILEGES ON *.* TO 'dztest'@'%'"
export DAZIZURA_CLUSTER_SCRIPTS=$SCRIPTS
export DAZIZURA_TEST_DB_SOCKET=$CLUSTER_BASE/node1/mysql.sock DAZIZURA_TEST_DB_USER=dztest DAZIZURA_TEST_DB_PASSWORD=dztest_pw
"$TEST"
