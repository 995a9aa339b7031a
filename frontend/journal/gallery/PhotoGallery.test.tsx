// @vitest-environment jsdom
import { act, cleanup, createEvent, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { File as NodeFile } from 'node:buffer';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { appData } from '../../testing/fixtures/appData';
import { freshJournalPerTest } from '../../testing/freshDb';
import { useJournal } from '../../data/journal/useJournal';
import { stubLayout } from '../../testing/jsdomLayout';
import { Providers } from '../../testing/journalHarness';
import { PhotoGallery } from './PhotoGallery';

const TRADE = 'rithmic/acc01|NQH4|1710145800000';
const REF = 'acc01|NQH4|1710145800000';

const journal = freshJournalPerTest();

beforeAll(stubLayout);
beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2024, 2, 11, 14, 5));
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

// jsdom's files cannot be read; the web view's can, like node's.
const picture = (name: string) =>
  new NodeFile([new Uint8Array([137, 80, 78, 71])], name, { type: 'image/png' }) as unknown as File;
const text = (name: string) => new NodeFile(['hola'], name, { type: 'text/plain' }) as unknown as File;

function Loaded() {
  return useJournal().loaded ? <PhotoGallery scope="trade" refId={TRADE} /> : <p>cargando</p>;
}

async function show() {
  render(
    <Providers trades={[]}>
      <Loaded />
    </Providers>,
  );
  await waitFor(() => expect(screen.queryByText('cargando')).toBeNull());
}

async function storePhoto(title: string, createdAt: number) {
  const file = `${crypto.randomUUID()}.png`;
  await journal.db.execute(
    "INSERT INTO attachments (id, scope, ref, file, created_at, title, gallery) VALUES ($1, 'trade', $2, $3, $4, $5, 1)",
    [crypto.randomUUID(), REF, file, createdAt, title],
  );
}

const titles = () =>
  screen.queryAllByPlaceholderText('Título (pre-market, entrada…)').map((field) => (field as HTMLInputElement).value);
const stored = () =>
  journal.db.select<{ title: string | null; gallery: number; file: string }>(
    "SELECT title, gallery, file FROM attachments WHERE scope = 'trade' AND ref = $1 ORDER BY created_at, rowid",
    [REF],
  );

const drop = (target: Element, files: File[]) => {
  const event = createEvent.drop(target, { dataTransfer: { files, types: ['Files'] } });
  fireEvent(target, event);
  return event;
};

describe('PhotoGallery', () => {
  it('adds chosen pictures after the existing ones, all titled with the time of the choice', async () => {
    await storePhoto('Plan', 1);
    await show();
    const chooser = screen.getByTestId('photo-chooser');
    fireEvent.change(chooser, { target: { files: [picture('a.png'), picture('b.png'), picture('c.png')] } });
    await waitFor(() => expect(titles()).toEqual(['Plan', 'Captura 14:05', 'Captura 14:05', 'Captura 14:05']));
    expect((await stored()).map((row) => row.title)).toEqual([
      'Plan',
      'Captura 14:05',
      'Captura 14:05',
      'Captura 14:05',
    ]);
  });

  it.each([
    ['a text file and a picture add only the picture', [text('n.txt'), picture('a.png')], ['Captura 14:05']],
    ['only text files add nothing', [text('n.txt')], []],
  ])('drop: %s, and the web view never opens the file', async (_case, files, added) => {
    await show();
    const event = drop(screen.getByText(/Añadir foto/), files);
    expect(event.defaultPrevented).toBe(true);
    await act(() => Promise.resolve());
    await waitFor(() => expect(titles()).toEqual(added));
  });

  it('pastes text into a title field and a screenshot as a photo', async () => {
    await storePhoto('Plan', 1);
    await show();
    const field = screen.getByDisplayValue('Plan');
    const textPaste = createEvent.paste(field, { clipboardData: { files: [], getData: () => 'entrada' } });
    fireEvent(field, textPaste);
    expect(textPaste.defaultPrevented).toBe(false);
    const picturePaste = createEvent.paste(field, { clipboardData: { files: [picture('s.png')] } });
    fireEvent(field, picturePaste);
    expect(picturePaste.defaultPrevented).toBe(true);
    await waitFor(() => expect(titles()).toEqual(['Plan', 'Captura 14:05']));
  });

  it('removes a photo only when confirmed, keeping its row and file', async () => {
    await show();
    fireEvent.change(screen.getByTestId('photo-chooser'), { target: { files: [picture('a.png')] } });
    await waitFor(() => expect(titles()).toHaveLength(1));
    const confirm = vi.spyOn(window, 'confirm').mockReturnValueOnce(false).mockReturnValueOnce(true);

    fireEvent.click(screen.getByLabelText('Quitar foto'));
    expect(confirm).toHaveBeenCalledWith('¿Quitar esta foto del journal?');
    expect(titles()).toHaveLength(1);
    expect(screen.queryByRole('dialog')).toBeNull();

    fireEvent.click(screen.getByLabelText('Quitar foto'));
    expect(titles()).toEqual([]);
    await waitFor(async () => expect((await stored())[0]!.gallery).toBe(0));
    expect(existsSync(join(appData.dir, 'attachments', (await stored())[0]!.file))).toBe(true);
  });

  it('stores titles trimmed, and an emptied title shows "Foto" when enlarged', async () => {
    await storePhoto('Plan', 1);
    await show();
    const field = screen.getByDisplayValue('Plan');
    fireEvent.change(field, { target: { value: '  entrada  ' } });
    fireEvent.blur(field);
    await waitFor(async () => expect((await stored())[0]!.title).toBe('entrada'));
    expect(field).toHaveProperty('value', 'entrada');

    fireEvent.change(field, { target: { value: '' } });
    fireEvent.blur(field);
    await waitFor(async () => expect((await stored())[0]!.title).toBe(''));
    fireEvent.click(document.querySelector('img')!);
    expect(await screen.findByText('Foto')).toBeTruthy();
  });
});
