// Adds up the CTest summary and the Vitest JSON reports into the one closing line of scripts/test.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const dir = process.argv[2];
let passed = 0;
let failed = 0;

const ctest = existsSync(join(dir, 'ctest.txt')) ? readFileSync(join(dir, 'ctest.txt'), 'utf8') : '';
const summary = ctest.match(/(\d+)% tests passed, (\d+) tests failed out of (\d+)/);
if (summary) {
  const total = Number(summary[3]);
  failed += Number(summary[2]);
  passed += total - Number(summary[2]);
} else if (!/No tests were found/.test(ctest)) {
  failed += 1; // the host suite did not run to its summary
}

for (const name of ['unit.json', 'browser.json']) {
  const file = join(dir, name);
  if (!existsSync(file)) { failed += 1; continue; }
  const report = JSON.parse(readFileSync(file, 'utf8'));
  passed += report.numPassedTests;
  failed += report.numFailedTests;
  // A test file that fails to load counts as a failure even though no test inside it ran.
  failed += (report.testResults ?? []).filter((f) => f.status === 'failed' && f.assertionResults.length === 0).length;
}

// Each static gate left its exit status in "<name>.gate".
for (const name of ['typecheck', 'format-host', 'format-front', 'lint']) {
  const file = join(dir, `${name}.gate`);
  if (existsSync(file) && readFileSync(file, 'utf8').trim() === '0') passed += 1;
  else failed += 1;
}

console.log(`total: ${passed} passed, ${failed} failed`);
process.exit(failed > 0 ? 1 : 0);
