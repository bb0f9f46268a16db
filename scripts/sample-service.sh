# Sourced by a script that wants the sample service to run for as long as it does.

exec {service_output}< <(exec build/release/sample-service)
service=$!
trap 'kill "$service" 2>/dev/null || true' EXIT
# Its first line says that it listens. If it cannot, the game plays without it.
read -r -t 5 -u "$service_output" _ || true
