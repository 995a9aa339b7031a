// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Db } from '../../data/db/db';
import { generateDemo, type DemoTrade } from '../../data/demo/generator';
import { normalizeRef } from '../../data/journal/refs';
import { TradeRebuilder } from '../../data/tavlo/tradeRebuilder';

type Modules = {
  db: Db;
  seed: typeof import('./seed');
  reset: typeof import('./reset');
  accounts: typeof import('../../data/db/accounts');
};

/** Fresh modules over a fresh database, with the demo flag read as `demo` (it is read once per module load). */
async function load(demo: boolean): Promise<Modules> {
  vi.resetModules();
  if (demo) localStorage.setItem('tavloDemo', '1');
  else localStorage.removeItem('tavloDemo');
  const { openNodeDb } = await import('../../testing/testHost');
  const { db } = await openNodeDb();
  return {
    db,
    seed: await import('./seed'),
    reset: await import('./reset'),
    accounts: await import('../../data/db/accounts'),
  };
}

// A Wednesday: the history ends on the Tuesday before.
const WEDNESDAY = new Date(2026, 2, 11, 9, 30);
const ANCHOR = '2026-03-11';

const count = async (db: Db, table: string) =>
  (await db.select<{ n: number }>(`SELECT COUNT(*) AS n FROM ${table}`))[0]!.n;
/** The rows of `query` keyed by their `ref`. */
const byRef = async <T extends { ref: string }>(db: Db, query: string) =>
  new Map((await db.select<T>(query)).map((row) => [row.ref, row]));
const refOf = (account: string, trade: DemoTrade) =>
  normalizeRef('trade', `${account}|${trade.symbol}|${trade.entryTime}`);
const tableCounts = async (db: Db) => {
  const tables = ['notes', 'note_tags', 'trade_mistakes', 'news_events', 'tags', 'tag_groups', 'accounts'];
  return Object.fromEntries(await Promise.all(tables.map(async (table) => [table, await count(db, table)])));
};
const anchorRow = (db: Db) => db.select<{ value: string }>("SELECT value FROM settings WHERE key = 'demo.anchor'");

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(WEDNESDAY);
});
afterEach(() => vi.useRealTimers());

describe('ensureDemoSeed in demo mode', () => {
  it('anchors a first start on today, seeds once and leaves a second start alone', async () => {
    const { db, seed } = await load(true);
    expect(await seed.ensureDemoSeed()).toBe(ANCHOR);
    expect(await anchorRow(db)).toEqual([{ value: JSON.stringify(ANCHOR) }]);
    const first = await tableCounts(db);
    expect(first).toMatchObject({ accounts: 3, tag_groups: 3, tags: 9 });
    expect(first.notes).toBeGreaterThan(0);

    vi.setSystemTime(new Date(2026, 2, 20, 9, 30));
    expect(await seed.ensureDemoSeed()).toBe(ANCHOR);
    expect(await tableCounts(db)).toEqual(first);
  });

  it('seeding again after an interrupted start adds nothing twice', async () => {
    const { db, seed } = await load(true);
    await seed.seedDemo(ANCHOR);
    const once = await tableCounts(db);
    await seed.ensureDemoSeed();
    expect(await tableCounts(db)).toEqual(once);
  });

  it('writes the groups and tags in their order, keeping a tag that already bears a demo name', async () => {
    const { db, seed } = await load(true);
    await db.execute("INSERT INTO tags (name, color, kind) VALUES ('fomo', '#123456', 'text')");
    await seed.ensureDemoSeed();

    expect(await db.select('SELECT name, scope, position, single FROM tag_groups ORDER BY id')).toEqual([
      { name: 'Setup', scope: 'trade', position: 1, single: 1 },
      { name: 'Contexto', scope: 'both', position: 2, single: 0 },
      { name: 'Errores', scope: 'trade', position: 3, single: 0 },
    ]);
    const tags = await db.select<{ name: string; color: string; grp: string | null; kind: string; id: number }>(
      'SELECT t.id, t.name, t.color, g.name AS grp, t.kind FROM tags t LEFT JOIN tag_groups g ON g.id = t.group_id ORDER BY t.id',
    );
    expect(tags.map(({ name, color, grp, kind }) => [name, color, grp, kind])).toEqual([
      ['fomo', '#123456', null, 'text'],
      ['Ruptura de rango', 'teal', 'Setup', 'text'],
      ['Pullback a VWAP', 'blue', 'Setup', 'text'],
      ['Rechazo en VAH', 'grape', 'Setup', 'text'],
      ['Rebote en VAL', 'orange', 'Setup', 'text'],
      ['Apertura', 'cyan', 'Contexto', 'text'],
      ['Día de noticias', 'yellow', 'Contexto', 'text'],
      ['Sobreoperar', 'pink', 'Errores', 'text'],
      ['Mover el stop', 'orange', 'Errores', 'text'],
    ]);
    const fomoNotes = await db.select<{ n: number }>('SELECT COUNT(*) AS n FROM note_tags WHERE tag_id = $1', [
      tags[0]!.id,
    ]);
    const fomoTrades = generateDemo(ANCHOR).trades.filter((t) => t.mistake === 'fomo');
    expect(fomoNotes[0]!.n).toBe(fomoTrades.reduce((n, t) => n + t.fills.length, 0));
  });
});

describe('the seeded journal', () => {
  it('gives every trade the provider rebuilds its note and tags, and its mistake when it has one', async () => {
    const { db, seed, accounts } = await load(true);
    await seed.ensureDemoSeed();
    const data = generateDemo(ANCHOR);
    const scan = { fills: data.fills, excursions: data.excursions, covered: data.covered };
    const { trades } = new TradeRebuilder().rebuild(scan, await accounts.listAccounts());

    const notes = await byRef<{ ref: string; rating: number }>(
      db,
      "SELECT ref, rating FROM notes WHERE scope = 'trade'",
    );
    const tagged = await byRef(db, "SELECT DISTINCT ref FROM note_tags WHERE scope = 'trade'");
    const mistakes = new Map(
      [...(await byRef<{ ref: string; ideal_pnl: number }>(db, 'SELECT ref, ideal_pnl FROM trade_mistakes'))].map(
        ([ref, row]) => [ref, row.ideal_pnl],
      ),
    );
    const generated = new Map(data.trades.flatMap((t) => t.fills.map((f) => [refOf(f.account, t), t] as const)));

    expect(trades.length).toBe(notes.size);
    for (const trade of trades) {
      const ref = normalizeRef('trade', trade.id);
      const source = generated.get(ref)!;
      expect(notes.get(ref)?.rating).toBe(source.rating);
      expect(tagged.has(ref)).toBe(true);
      if (source.mistake === null) expect(mistakes.has(ref)).toBe(false);
      else if (source.mistake === 'stop') {
        expect(mistakes.get(ref)).toBeLessThan(0);
        // Without the moved stop the loss is smaller than the one taken.
        expect(mistakes.get(ref)).toBeGreaterThan(trade.netPnl!);
      } else expect(mistakes.get(ref)).toBe(0);
    }
    expect([...mistakes.values()].filter((v) => v < 0).length).toBeGreaterThan(0);
  });

  it('writes the first trade its text, setup and opening tags and the day notes of the right days', async () => {
    const { db, seed } = await load(true);
    await seed.ensureDemoSeed();
    const data = generateDemo(ANCHOR);
    const first = data.trades[0];
    const ref = refOf(first!.fills[0]!.account, first!);
    const [note] = await db.select<{ content: string }>(
      "SELECT content FROM notes WHERE scope = 'trade' AND ref = $1",
      [ref],
    );
    expect(JSON.parse(note!.content).content[0].content[0].text).toBe(
      first!.points > 0 ? 'Entrada en la zona prevista, salida en objetivo.' : 'Stop respetado, la idea no funcionó.',
    );
    const tags = await db.select<{ name: string }>(
      `SELECT t.name FROM note_tags n JOIN tags t ON t.id = n.tag_id
       WHERE n.scope = 'trade' AND n.ref = $1 ORDER BY n.rowid`,
      [ref],
    );
    expect(tags.map((t) => t.name)).toEqual([
      ['Ruptura de rango', 'Pullback a VWAP', 'Rechazo en VAH', 'Rebote en VAL'][first!.setup],
      ...(first!.opening ? ['Apertura'] : []),
    ]);

    const dayNotes = await byRef<{ ref: string; rating: number }>(
      db,
      "SELECT ref, rating FROM notes WHERE scope = 'day'",
    );
    const newsTagged = await byRef(db, "SELECT ref FROM note_tags WHERE scope = 'day'");
    const firstOfDay = new Map<string, DemoTrade>();
    for (const t of data.trades) if (!firstOfDay.has(t.day)) firstOfDay.set(t.day, t);
    const ratings: Record<string, number> = { good: 4, slump: 2, recovery: 3, strong: 4 };
    [...firstOfDay].forEach(([day, { phase, news }], j) => {
      const written = j % 2 === 0 || phase === 'slump' || news;
      expect(dayNotes.get(day)?.rating).toBe(written ? ratings[phase] : undefined);
      expect(newsTagged.has(day)).toBe(news);
    });
    expect([...firstOfDay.values()].some((t) => t.news)).toBe(true);
  });

  it('stores the generated news and the three accounts with their rules', async () => {
    const { db, seed, accounts } = await load(true);
    await seed.ensureDemoSeed();
    expect(await count(db, 'news_events')).toBe(generateDemo(ANCHOR).news.length);
    const rows = await accounts.listAccounts();
    const columns = rows.map(({ key, display_name, kind, size, commission_rt, merged_into, hidden }) => [
      key,
      display_name,
      kind,
      size,
      commission_rt,
      merged_into,
      hidden,
    ]);
    expect(columns).toEqual([
      ['demo/pa-100k-01', 'Fondeada 100K', 'funded', 100_000, 1.04, null, 0],
      ['demo/pa-50k-02', 'Fondeada 50K', 'funded', 50_000, 1.04, null, 0],
      ['demo/eval-50k-03', 'Evaluación 50K', 'evaluation', 50_000, 1.04, null, 0],
    ]);
    const [stored] = await db.select<{ rules: string }>('SELECT rules FROM accounts WHERE key = $1', [rows[0]!.key]);
    expect(Object.keys(JSON.parse(stored!.rules))).toEqual([
      'startBalance',
      'startDate',
      'profitTarget',
      'maxDrawdown',
      'drawdownType',
      'trailLockAt',
      'dailyLossLimit',
      'maxContracts',
      'inactivityTrades',
      'inactivityDays',
      'inactivityMinResult',
      'payoutCaps',
      'payouts',
      'payoutMin',
      'consistencyPct',
      'cost',
    ]);
    expect(rows[2]!.rules).toMatchObject({
      profitTarget: 3_000,
      maxDrawdown: 2_500,
      drawdownType: 'intraday',
      trailLockAt: 50_100,
      dailyLossLimit: 1_000,
      maxContracts: 5,
      payoutCaps: [],
      payouts: [],
      payoutMin: null,
      consistencyPct: null,
      cost: 167,
    });
    expect(rows[0]!.rules).toMatchObject({
      maxContracts: 10,
      payoutMin: 500,
      consistencyPct: 50,
      dailyLossLimit: null,
    });
  });
});

describe('resetDemoData', () => {
  it('empties the demo data and the anchor, keeps notebooks and preferences; the next start seeds anew', async () => {
    const { db, seed, reset } = await load(true);
    await seed.ensureDemoSeed();
    await db.execute("INSERT INTO notebooks (id, name, color, created_at) VALUES ('n1', 'Ideas', 'blue', 1)");
    await db.execute("INSERT INTO settings (key, value) VALUES ('ui.tavlo.sidebar.collapsed', 'true')");

    await reset.resetDemoData();
    const counts = await tableCounts(db);
    expect(Object.values(counts).every((n) => n === 0)).toBe(true);
    expect(await anchorRow(db)).toEqual([]);
    expect(await count(db, 'notebooks')).toBe(1);
    expect(await count(db, 'settings')).toBe(1);

    vi.setSystemTime(new Date(2026, 3, 2, 9, 30));
    expect(await seed.ensureDemoSeed()).toBe('2026-04-02');
    const days = await db.select<{ last: string }>("SELECT MAX(ref) AS last FROM notes WHERE scope = 'day'");
    expect(days[0]!.last < '2026-04-02').toBe(true);
    expect(days[0]!.last > ANCHOR).toBe(true);
  });
});

describe('outside demo mode', () => {
  it('refuses to seed and resets nothing', async () => {
    const { db, seed, reset } = await load(false);
    await db.execute("INSERT INTO accounts (key) VALUES ('rithmic/apex-1')");
    await expect(seed.ensureDemoSeed()).rejects.toThrow('Solo en modo demo');
    await reset.resetDemoData();
    expect(await count(db, 'accounts')).toBe(1);
  });
});
