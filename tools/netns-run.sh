#!/usr/bin/env bash
# Runs a command inside a network namespace of its own, joined by a veth pair
# to a second namespace that plays the payload. Whatever the command sends
# (SSDP searches, beacons, any multicast) stays between these two namespaces;
# both are removed, with every process still running in them, when the
# command ends.
#
#   netns-run.sh COMMAND [ARGS...]
#
# The command runs as the caller (root: `ip netns` needs it) and sees:
#   ORVANTA_NETNS             the namespace it runs in
#   ORVANTA_PAYLOAD_NETNS     the payload's namespace (`ip netns exec` it)
#   ORVANTA_NETNS_HOST_IF     its end of the veth pair   (ovh0)
#   ORVANTA_NETNS_HOST_IP     that end's address         (10.77.0.1/24)
#   ORVANTA_NETNS_PAYLOAD_IF  the payload's end          (ovp0)
#   ORVANTA_NETNS_PAYLOAD_IP  that end's address         (10.77.0.2/24)
# Loopback is up in both namespaces, and multicast is routed over the pair.
#
# When no namespace can be made (not root, no ip netns), it says so and exits
# with 77, which CTest reports as a skipped test; with CI=true it exits with 1.
set -u

tag="orv$$-$RANDOM"
host_ns="$tag-host"
payload_ns="$tag-payload"
host_if=ovh0
payload_if=ovp0
host_ip=10.77.0.1
payload_ip=10.77.0.2

made=()
cleanup() {
  local ns pid
  for ns in "${made[@]}"; do
    # Whatever the command left running in its namespaces (peers it started
    # and did not stop) goes with them.
    for pid in $(ip netns pids "$ns" 2>/dev/null); do
      kill -TERM "$pid" 2>/dev/null
    done
  done
  for ns in "${made[@]}"; do
    for pid in $(ip netns pids "$ns" 2>/dev/null); do
      kill -KILL "$pid" 2>/dev/null
    done
    ip netns del "$ns" 2>/dev/null
  done
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

if [ $# -eq 0 ]; then
  echo "usage: netns-run.sh COMMAND [ARGS...]" >&2
  exit 2
fi

# Namespaces of a run that was killed outright (SIGKILL at a CTest time-out
# leaves no chance to clean up) go first, with what still runs in them (the
# test program and its peers outlive the script that was killed): their
# script is gone.
for ns in $(ip netns list 2>/dev/null | awk '{print $1}' | grep -E '^orv[0-9]+-[0-9]+-(host|payload)$'); do
  owner=${ns#orv}
  owner=${owner%%-*}
  kill -0 "$owner" 2>/dev/null && continue
  for pid in $(ip netns pids "$ns" 2>/dev/null); do
    kill -KILL "$pid" 2>/dev/null
  done
  ip netns del "$ns" 2>/dev/null
done

if ! err=$(ip netns add "$host_ns" 2>&1); then
  # On CI (CI=true) the tests run as root: a namespace that cannot be made
  # there is a fault of the machine, not a reason to skip.
  if [ "${CI:-}" = true ]; then
    echo "netns-run: cannot create a network namespace ($err), which CI must be able to do" >&2
    exit 1
  fi
  echo "netns-run: cannot create a network namespace ($err); skipping: discovery runs only inside a namespace of its own" >&2
  exit 77
fi
made+=("$host_ns")

set -e
ip netns add "$payload_ns"
made+=("$payload_ns")
# Both ends are made directly inside their namespaces, so parallel runs never
# compete for interface names in the caller's namespace.
ip link add "$host_if" netns "$host_ns" type veth peer name "$payload_if" netns "$payload_ns"
ip -n "$host_ns" link set lo up
ip -n "$payload_ns" link set lo up
ip -n "$host_ns" addr add "$host_ip/24" dev "$host_if"
ip -n "$payload_ns" addr add "$payload_ip/24" dev "$payload_if"
ip -n "$host_ns" link set "$host_if" up
ip -n "$payload_ns" link set "$payload_if" up
ip -n "$host_ns" route add 224.0.0.0/4 dev "$host_if"
ip -n "$payload_ns" route add 224.0.0.0/4 dev "$payload_if"
set +e

export ORVANTA_NETNS="$host_ns" ORVANTA_PAYLOAD_NETNS="$payload_ns" \
       ORVANTA_NETNS_HOST_IF="$host_if" ORVANTA_NETNS_HOST_IP="$host_ip" \
       ORVANTA_NETNS_PAYLOAD_IF="$payload_if" ORVANTA_NETNS_PAYLOAD_IP="$payload_ip"

# Not exec'd: the script must outlive the command to clean up after it.
ip netns exec "$host_ns" "$@"
