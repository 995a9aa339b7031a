// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { freshJournalPerTest } from '../../testing/freshDb';
import type { NoteScope } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { stubLayout } from '../../testing/jsdomLayout';
import { Providers } from '../../testing/journalHarness';
import { LegacyMistakeNotice } from './LegacyMistakeNotice';
import { RatingPicker } from './RatingPicker';
import { TagFields } from './TagFields';
import { TradeMistakeEditor } from './TradeMistakeEditor';
import { trade } from '../../testing/fixtures/journalTrades';

const TRADE = 'rithmic/acc01|NQH4|1710145800000';
const REF = 'acc01|NQH4|1710145800000';

const journal = freshJournalPerTest();

beforeAll(stubLayout);
afterEach(() => {
  cleanup();
});

function Loaded({ children }: { children: React.ReactNode }) {
  return useJournal().loaded ? children : <p>cargando</p>;
}

/** The tag fields of one note, stored the way the journal screens store them. */
function NoteTags({ scope, refId }: { scope: NoteScope; refId: string }) {
  const { getNote, patchNote } = useJournal();
  const note = getNote(scope, refId);
  return (
    <TagFields
      scope={scope}
      value={note.tagIds}
      values={note.tagValues}
      onChange={(tagIds, tagValues) => void patchNote(scope, refId, { tagIds, tagValues })}
    />
  );
}

function NoteRating() {
  const { getNote, patchNote } = useJournal();
  return (
    <RatingPicker
      value={getNote('trade', TRADE).rating}
      onChange={(rating) => void patchNote('trade', TRADE, { rating })}
    />
  );
}

async function show(ui: React.ReactNode, trades = [trade(TRADE)]) {
  render(
    <Providers trades={trades}>
      <Loaded>{ui}</Loaded>
    </Providers>,
  );
  await waitFor(() => expect(screen.queryByText('cargando')).toBeNull());
}

const storedTags = (scope: NoteScope, ref: string) =>
  journal.db.select<{ name: string; value: number | null }>(
    'SELECT t.name, nt.value FROM note_tags nt JOIN tags t ON t.id = nt.tag_id WHERE nt.scope = $1 AND nt.ref = $2 ORDER BY nt.rowid',
    [scope, ref],
  );

// The kit's inputs take typing only while they have the focus.
const typeTag = (input: HTMLElement, name: string) => {
  act(() => input.focus());
  fireEvent.change(input, { target: { value: name } });
  fireEvent.keyDown(input, { key: 'Enter' });
};

describe('TagFields', () => {
  it('shows one unlabelled row when the scope has no groups, and creates a typed tag without a group', async () => {
    await journal.db.execute("INSERT INTO tag_groups (name, scope) VALUES ('Sesión', 'day')");
    await show(<NoteTags scope="trade" refId={TRADE} />);
    expect(screen.queryByText('Otras')).toBeNull();
    expect(screen.queryByText('Sesión')).toBeNull();
    typeTag(screen.getByPlaceholderText('Otras etiquetas: setup, confirmación, error…'), 'Ruptura');
    await waitFor(async () => expect(await storedTags('trade', REF)).toEqual([{ name: 'Ruptura', value: null }]));
    expect(await journal.db.select('SELECT group_id, kind FROM tags WHERE name = $1', ['Ruptura'])).toEqual([
      { group_id: null, kind: 'text' },
    ]);
    expect(screen.getByText('Ruptura')).toBeTruthy();
  });

  it('gives a group of number tags value fields only, and stores, colours, clears and re-appends a value', async () => {
    await journal.db.execute(
      "INSERT INTO tag_groups (id, name, scope) VALUES (1, 'ATR', 'both'), (2, 'Setup', 'trade')",
    );
    await journal.db.execute(
      "INSERT INTO tags (id, name, color, group_id, kind) VALUES (1, 'ATR', '#ff0000', 1, 'number'), (2, 'Delta', 'blue', 2, 'number'), (3, 'Ruptura', 'teal', 2, 'text'), (4, 'POC', 'grape', NULL, 'text')",
    );
    await journal.db.execute("INSERT INTO note_tags (scope, ref, tag_id) VALUES ('trade', $1, 4)", [REF]);
    await show(<NoteTags scope="trade" refId={TRADE} />);

    expect(screen.getByText('Otras')).toBeTruthy();
    const atr = screen.getByPlaceholderText('Valor');
    expect(screen.queryByLabelText('ATR', { selector: 'label' })).toBeNull();
    expect(screen.getByLabelText('Delta').getAttribute('placeholder')).toBe('—');
    // ATR's row has no input; Setup's row has one, and so does "Otras".
    expect(screen.getAllByPlaceholderText('Elige o escribe una etiqueta…')).toHaveLength(1);

    fireEvent.change(atr, { target: { value: '1,5' } });
    await waitFor(async () =>
      expect(await storedTags('trade', REF)).toEqual([
        { name: 'POC', value: null },
        { name: 'ATR', value: 1.5 },
      ]),
    );
    await waitFor(() => expect(atr.style.fontWeight).toBe('700'));
    expect(atr.getAttribute('style')).toMatch(/background: rgba\(255, 0, 0, 0\.15\)/);

    fireEvent.change(atr, { target: { value: '' } });
    await waitFor(async () => expect(await storedTags('trade', REF)).toEqual([{ name: 'POC', value: null }]));
    await waitFor(() => expect(atr.style.fontWeight).toBe(''));
    typeTag(screen.getByPlaceholderText('Elige o escribe una etiqueta…'), 'Giro');
    await waitFor(async () => expect((await storedTags('trade', REF)).map((t) => t.name)).toEqual(['POC', 'Giro']));
    fireEvent.change(atr, { target: { value: '2' } });
    await waitFor(async () =>
      expect((await storedTags('trade', REF)).map((t) => t.name)).toEqual(['POC', 'Giro', 'ATR']),
    );
    expect(await journal.db.select('SELECT group_id FROM tags WHERE name = $1', ['Giro'])).toEqual([{ group_id: 2 }]);
  });

  it("attaches another group's tag typed in any case, without creating one, and shows it in its own row", async () => {
    await journal.db.execute(
      "INSERT INTO tag_groups (id, name, scope) VALUES (1, 'Setup', 'trade'), (2, 'Mercado', 'day')",
    );
    await journal.db.execute(
      "INSERT INTO tags (id, name, color, group_id) VALUES (1, 'Ruptura', 'teal', 1), (2, 'Rango', 'blue', 2)",
    );
    await show(<NoteTags scope="trade" refId={TRADE} />);
    const [otras] = screen.getAllByPlaceholderText('Otras etiquetas: setup, confirmación, error…');
    typeTag(otras!, 'ruptura');
    await waitFor(() => expect(screen.getByText('Ruptura')).toBeTruthy());
    typeTag(screen.getByPlaceholderText('Otras etiquetas: setup, confirmación, error…'), 'RANGO');
    await waitFor(async () =>
      expect((await storedTags('trade', REF)).map((t) => t.name)).toEqual(['Ruptura', 'Rango']),
    );
    expect((await journal.db.select<{ n: number }>('SELECT COUNT(*) AS n FROM tags'))[0]!.n).toBe(2);
    // Rango's group belongs to days: it is on the note but in no row here.
    expect(screen.queryByText('Rango')).toBeNull();
  });

  it("creates a group of the note's scope from the popover, once per name", async () => {
    await journal.db.execute("INSERT INTO tag_groups (name, scope) VALUES ('Setup', 'both')");
    await show(<NoteTags scope="trade" refId={TRADE} />);
    const create = async (name: string) => {
      fireEvent.click(screen.getByRole('button', { name: 'Nuevo grupo de etiquetas' }));
      const field = await screen.findByPlaceholderText('p. ej. Perfil de volumen');
      fireEvent.change(field, { target: { value: name } });
      fireEvent.keyDown(field, { key: 'Enter' });
    };
    await create('  Volumen  ');
    await waitFor(() => expect(screen.getByText('Volumen')).toBeTruthy());
    await create('setup');
    await waitFor(async () =>
      expect(await journal.db.select('SELECT name, scope FROM tag_groups ORDER BY id')).toEqual([
        { name: 'Setup', scope: 'both' },
        { name: 'Volumen', scope: 'trade' },
      ]),
    );
    expect(screen.getAllByText(/^(Setup|Volumen|Otras)$/).map((label) => label.textContent)).toEqual([
      'Setup',
      'Volumen',
      'Otras',
    ]);
  });
});

describe('RatingPicker', () => {
  const storedRating = async () =>
    (await journal.db.select<{ rating: number | null }>('SELECT rating FROM notes WHERE ref = $1', [REF]))[0]?.rating;

  it('stores a grade, switches to another directly and clears it with a second click', async () => {
    await show(<NoteRating />);
    expect(screen.queryAllByRole('button', { pressed: true })).toHaveLength(0);
    expect(screen.queryByText('Buena')).toBeNull();

    fireEvent.click(screen.getByRole('button', { name: 'Buena' }));
    await waitFor(async () => expect(await storedRating()).toBe(4));
    expect(screen.getByRole('button', { pressed: true }).textContent).toBe('4');
    expect(screen.getByText('Buena')).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Floja' }));
    await waitFor(async () => expect(await storedRating()).toBe(2));
    fireEvent.click(screen.getByRole('button', { name: 'Floja' }));
    await waitFor(async () => expect(await storedRating()).toBeNull());
    expect(screen.queryByText('Floja')).toBeNull();
  });
});

describe('TradeMistakeEditor', () => {
  const storedMistake = () => journal.db.select('SELECT ref, day, account, ideal_pnl FROM trade_mistakes');

  it.each([
    ['an open trade', trade(TRADE, { status: 'open' })],
    ['a trade without a result', trade(TRADE, { netPnl: null })],
  ])('shows nothing for %s', async (_, shown) => {
    await show(<TradeMistakeEditor trade={shown} />, [shown]);
    expect(screen.queryByText('He cometido un error en este trade')).toBeNull();
  });

  it('stores the mistake, then its amount on leaving the field, shows the cost and deletes both', async () => {
    const lost = trade(TRADE, { netPnl: -200 });
    await show(<TradeMistakeEditor trade={lost} />, [lost]);
    const amount = screen.getByLabelText('Resultado sin el error') as HTMLInputElement;
    expect(amount.disabled).toBe(true);
    expect(amount.placeholder).toBe('Resultado sin el error (activa el error)');

    fireEvent.click(screen.getByRole('switch'));
    await waitFor(async () =>
      expect(await storedMistake()).toEqual([
        { ref: REF, day: '2024-03-11', account: 'rithmic/acc01', ideal_pnl: null },
      ]),
    );
    expect(amount.disabled).toBe(false);
    expect(amount.value).toBe('');
    expect(screen.queryByText(/Te costó/)).toBeNull();

    fireEvent.change(amount, { target: { value: '-1.234,56' } });
    fireEvent.blur(amount);
    await waitFor(async () =>
      expect(await storedMistake()).toEqual([
        { ref: REF, day: '2024-03-11', account: 'rithmic/acc01', ideal_pnl: -1234.56 },
      ]),
    );
    expect(amount.value).toBe('-1.234,56');
    expect(screen.getByText('$1034,56')).toBeTruthy();

    fireEvent.change(amount, { target: { value: '-50' } });
    fireEvent.blur(amount);
    await waitFor(() => expect(screen.getByText('-$150,00')).toBeTruthy());
    expect(screen.getByText('-$150,00').style.color).toBe('var(--mantine-color-red-5)');

    fireEvent.click(screen.getByRole('switch'));
    await waitFor(async () => expect(await storedMistake()).toEqual([]));
    expect(amount.disabled).toBe(true);
    expect(screen.queryByText(/Te costó/)).toBeNull();
  });
});

describe('LegacyMistakeNotice', () => {
  const openChoice = (select: HTMLElement) => {
    act(() => select.focus());
    fireEvent.click(select);
  };
  const first = trade('rithmic/acc01|NQH4|1', { netPnl: 120, entryTime: new Date(2024, 2, 11, 9, 5).getTime() });
  const second = trade('rithmic/acc01|ESH4|2', {
    root: 'ES',
    side: 'short',
    netPnl: -40,
    entryTime: new Date(2024, 2, 11, 10, 15).getTime(),
  });
  const elsewhere = trade('rithmic/acc02|NQH4|3', { account: 'rithmic/acc02', sourceAccount: 'rithmic/acc02' });
  const open = trade('rithmic/acc01|NQH4|4', { status: 'open' });

  it('lists the day mistake, moves it onto the chosen trade with the amount left for it, and goes away', async () => {
    await journal.db.execute(
      "INSERT INTO day_mistakes (day, account, ideal_pnl) VALUES ('2024-03-11', 'rithmic/acc01', 300)",
    );
    const trades = [first, second, open];
    await show(<LegacyMistakeNotice day="2024-03-11" trades={trades} />, trades);
    expect(screen.getByText('Error marcado en el día (versión anterior)')).toBeTruthy();
    expect(screen.getByText('$300,00')).toBeTruthy();
    expect(screen.queryByText('Evaluación 50K')).toBeNull();

    openChoice(screen.getByPlaceholderText('Elige el trade'));
    const options = await screen.findAllByRole('option', { hidden: true });
    expect(options.map((option) => option.textContent)).toEqual([
      '09:05 · NQ · Long · $120,00',
      '10:15 · ES · Short · -$40,00',
    ]);
    fireEvent.click(options[1]!);
    await waitFor(() => expect(screen.queryByText('Error marcado en el día (versión anterior)')).toBeNull());
    await waitFor(async () =>
      expect(await journal.db.select('SELECT ref, ideal_pnl FROM trade_mistakes')).toEqual([
        { ref: 'acc01|ESH4|2', ideal_pnl: 180 },
      ]),
    );
    expect(await journal.db.select('SELECT * FROM day_mistakes')).toEqual([]);
  });

  it("counts the account's trades that the caller hides when it works out the amount", async () => {
    await journal.db.execute(
      "INSERT INTO day_mistakes (day, account, ideal_pnl) VALUES ('2024-03-11', 'rithmic/acc01', 300)",
    );
    await show(<LegacyMistakeNotice day="2024-03-11" trades={[second]} />, [first, second]);
    openChoice(screen.getByPlaceholderText('Elige el trade'));
    fireEvent.click(await screen.findByRole('option', { hidden: true }));
    await waitFor(async () =>
      expect(await journal.db.select('SELECT ideal_pnl FROM trade_mistakes')).toEqual([{ ideal_pnl: 180 }]),
    );
  });

  it('labels each line with its account when two accounts have one, and shows a missing amount as a dash', async () => {
    await journal.db.execute(
      "INSERT INTO day_mistakes (day, account, ideal_pnl) VALUES ('2024-03-11', 'rithmic/acc01', NULL), ('2024-03-11', 'rithmic/acc02', 50), ('2024-03-12', 'rithmic/acc01', 10)",
    );
    const trades = [first, elsewhere];
    await show(<LegacyMistakeNotice day="2024-03-11" trades={trades} />, trades);
    const notice = screen.getByRole('alert');
    expect(within(notice).getByText('Evaluación 50K')).toBeTruthy();
    expect(within(notice).getByText('Fondeada 1')).toBeTruthy();
    expect(within(notice).getByText('—')).toBeTruthy();
    expect(within(notice).getAllByPlaceholderText('Elige el trade')).toHaveLength(2);
  });

  it('shows nothing when the day has no day mistake of an account with a closed trade', async () => {
    await journal.db.execute(
      "INSERT INTO day_mistakes (day, account, ideal_pnl) VALUES ('2024-03-11', 'rithmic/acc01', 300)",
    );
    await show(<LegacyMistakeNotice day="2024-03-11" trades={[open, elsewhere]} />, [open, elsewhere]);
    await act(() => new Promise((resolve) => setTimeout(resolve, 20)));
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
