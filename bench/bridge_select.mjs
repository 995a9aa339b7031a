// SQL through the bridge, from the page of the real program: a select of 50,000 rows, and 10,000 rows inserted as
// one multi-row statement against one call per row. Needs the built program and a display:
//   TAVLO_EXE=$PWD/build/tavlo xvfb-run -a -s "-screen 0 1920x1080x24" node bench/bridge_select.mjs
import { Session, tempEnv } from '../tests/e2e/harness.mjs';

const RUNS = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Runs in the page; `done` gets the figures of every run. Rows look like execution lines with a note.
const PAGE = `
const [runs, done] = arguments;
const invoke = (cmd, args) => window.__TAVLO_IPC__.invoke(cmd, args);
const db = "sqlite:bench-bridge.db";
const execute = (query, values = []) => invoke("plugin:sql|execute", { db, query, values });
const row = (i) => ["live1/pa-0001", "MNQ-202503-CME", 1741000000000 + i * 1000, 21000 + (i % 400) * 0.25,
  i % 2 ? -1 : 1, "nota " + i];
const timed = async (work) => { const start = performance.now(); const value = await work(); return [performance.now() - start, value]; };

(async () => {
  await invoke("plugin:sql|load", { db });
  await execute("CREATE TABLE fills (id INTEGER PRIMARY KEY, account TEXT, symbol TEXT, time INTEGER, price REAL, qty INTEGER, note TEXT)");
  await execute(\`WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49999)
    INSERT INTO fills (account, symbol, time, price, qty, note)
    SELECT 'live1/pa-0001', 'MNQ-202503-CME', 1741000000000 + i * 1000, 21000 + (i % 400) * 0.25,
      CASE i % 2 WHEN 1 THEN -1 ELSE 1 END, 'nota ' || i FROM n\`);
  const figures = { select: [], parse: [], multiRow: [], perRow: [] };
  for (let run = 0; run < runs; run++) {
    const [ms, rows] = await timed(() => invoke("plugin:sql|select", { db, query: "SELECT * FROM fills ORDER BY id", values: [] }));
    if (rows.length !== 50000) throw new Error("select gave " + rows.length + " rows");
    figures.select.push(ms);
    // The page's own share: parsing the same JSON text.
    const text = JSON.stringify(rows);
    figures.bytes = text.length;
    figures.parse.push((await timed(async () => JSON.parse(text)))[0]);
  }
  await execute("CREATE TABLE target (account TEXT, symbol TEXT, time INTEGER, price REAL, qty INTEGER, note TEXT)");
  const placeholders = (i) => "(" + [1, 2, 3, 4, 5, 6].map((k) => "$" + (i * 6 + k)).join(", ") + ")";
  const values = [];
  const groups = [];
  for (let i = 0; i < 10000; i++) { values.push(...row(i)); groups.push(placeholders(i)); }
  const multiRow = "INSERT INTO target (account, symbol, time, price, qty, note) VALUES " + groups.join(", ");
  const single = "INSERT INTO target (account, symbol, time, price, qty, note) VALUES ($1, $2, $3, $4, $5, $6)";
  for (let run = 0; run < runs; run++) {
    await execute("DELETE FROM target");
    figures.multiRow.push((await timed(() => execute(multiRow, values)))[0]);
    await execute("DELETE FROM target");
    figures.perRow.push((await timed(async () => { for (let i = 0; i < 10000; i++) await execute(single, row(i)); }))[0]);
  }
  const [{ count }] = await invoke("plugin:sql|select", { db, query: "SELECT count(*) AS count FROM target", values: [] });
  if (count !== 10000) throw new Error("per-row inserts left " + count + " rows");
  await invoke("plugin:sql|close", { db });
  return figures;
})().then(done, (error) => done({ error: String(error) }));`;

const temp = tempEnv();
const session = await Session.start(temp.env);
try {
  await session.waitFor('return !!document.querySelector("[data-testid=app-shell]")', 30000);
  // A long run: WebDriver's default script timeout is 30 s.
  await session.request('POST', `/session/${session.id}/timeouts`, { script: 600000 });
  const figures = await session.executeAsync(PAGE, [RUNS]);
  if (figures.error) throw new Error(figures.error);
  const show = (ms) => `median ${median(ms).toFixed(0)} ms (runs ${ms.map((v) => v.toFixed(0)).join(', ')})`;
  console.log(`select of 50,000 rows (${(figures.bytes / 1e6).toFixed(1)} MB of JSON): ${show(figures.select)}`);
  console.log(`  of which JSON.parse of that text in the page: ${show(figures.parse)}`);
  console.log(`10,000 rows, one multi-row statement: ${show(figures.multiRow)}`);
  console.log(`10,000 rows, one call per row: ${show(figures.perRow)}`);
} finally {
  await session.stop();
  await temp.cleanup();
}
