#!/usr/bin/env bash
# The list of the slowest tests that ends ./test: test programs by their ctest times and test
# cases by GoogleTest's times, slowest first, the given number of each, and one closing line
# with the programs that passed and failed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
passed=0 failed=0
check() { # name expected actual
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
  fi
}

# Three programs as ctest logs them (a shard, a failed one, one without GoogleTest cases).
cat > "$dir/LastTest.log" <<'LOG'
Start testing: Dec 18 05:00 UTC
----------------------------------------------------------
1/3 Testing: alpha_tests
1/3 Test: alpha_tests
Command: "/x/tools/wine-run" "alpha_tests.exe"
Output:
----------------------------------------------------------
[ RUN      ] Alpha.Quick
[       OK ] Alpha.Quick (12 ms)
[ RUN      ] Alpha.Slow
[       OK ] Alpha.Slow (4500 ms)
<end of output>
Test time =   5.20 sec
----------------------------------------------------------
Test Passed.
"alpha_tests" end time: Dec 18 05:00 UTC
"alpha_tests" time elapsed: 00:00:05
----------------------------------------------------------

2/3 Testing: beta_tests_shard2of4
2/3 Test: beta_tests_shard2of4
Output:
----------------------------------------------------------
[ RUN      ] Beta.Broken
/x/beta.cpp:10: Failure
[  FAILED  ] Beta.Broken (9000 ms)
[ RUN      ] Beta.Fine
[       OK ] Beta.Fine (700 ms)
<end of output>
Test time =  11.75 sec
----------------------------------------------------------
Test Failed.
----------------------------------------------------------

3/3 Testing: gamma_script
3/3 Test: gamma_script
Output:
----------------------------------------------------------
ok
<end of output>
Test time =   0.40 sec
----------------------------------------------------------
Test Passed.
End testing: Dec 18 05:01 UTC
LOG
out=$(python3 "$here/../slowest-tests" "$dir/LastTest.log" 2)
check "programs, slowest first" "11.75 s beta_tests_shard2of4|5.20 s alpha_tests" \
  "$(echo "$out" | sed -n '/slowest test programs/,/slowest test cases/p' | grep ' s ' | sed 's/^ *//; s/  */ /g' | paste -sd'|')"
check "cases, slowest first, with their programs" "9.00 s Beta.Broken (beta_tests_shard2of4)|4.50 s Alpha.Slow (alpha_tests)" \
  "$(echo "$out" | sed -n '/slowest test cases/,$p' | grep ' s ' | sed 's/^ *//; s/  */ /g' | paste -sd'|')"
check "closing line" "tests: 2 passed, 1 failed" "$(echo "$out" | tail -n 1)"
check "a log without times is an error" "1" "$(python3 "$here/../slowest-tests" /dev/null >/dev/null 2>&1; echo $?)"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
