// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { notifications } from '@mantine/notifications';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import type { ReactElement } from 'react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { freshAppData } from '../../testing/fixtures/appData';
import { useJournal, type JournalContextValue } from '../../data/journal/useJournal';
import { stubLayout } from '../../testing/jsdomLayout';
import { openNodeDb } from '../../testing/testHost';
import { Providers } from '../../testing/journalHarness';
import { useDictationTagger, type DictationTagger } from './useDictationTagger';

const DAY = '2024-03-01';
let journal: JournalContextValue;
let tagger: DictationTagger;

function Probe() {
  journal = useJournal();
  tagger = useDictationTagger();
  return journal.loaded ? <p>listo</p> : null;
}

beforeAll(stubLayout);
beforeEach(async () => {
  await openNodeDb();
  freshAppData();
  render(
    <Providers trades={[]}>
      <Probe />
    </Providers>,
  );
  await screen.findByText('listo');
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const tagNames = () => {
  const note = journal.getNote('day', DAY);
  return note.tagIds.map((id) => {
    const tag = journal.tags.find((t) => t.id === id)!;
    return note.tagValues[id] === undefined ? tag.name : `${tag.name}=${note.tagValues[id]}`;
  });
};

describe('useDictationTagger', () => {
  it("adds the named tags after the note's own, in the order found, and Deshacer puts the note back", async () => {
    const shown = vi.spyOn(notifications, 'show');
    const hidden = vi.spyOn(notifications, 'hide');
    const dayGroup = await journal.addGroup('Gestión', 'day');
    const tradeGroup = await journal.addGroup('Setups', 'trade');
    const own = await journal.ensureTag('Paciencia');
    await journal.ensureTag('FVG');
    await journal.ensureTag('Riesgo', dayGroup.id, 'number');
    await journal.ensureTag('Sweep', tradeGroup.id);
    await act(() => journal.patchNote('day', DAY, { tagIds: [own.id], tagValues: {} }));

    await act(() => tagger('day', DAY, 'Un sweep, FVG en 21500 y riesgo de dos.'));
    await waitFor(() => expect(tagNames()).toEqual(['Paciencia', 'FVG', 'Riesgo=2']));

    expect(shown).toHaveBeenCalledTimes(1);
    const notice = shown.mock.calls[0]![0];
    expect(notice).toMatchObject({
      color: 'teal',
      autoClose: 8000,
      title: 'Etiquetas marcadas por lo que has dictado',
    });
    expect(notice.id).toMatch(/^autotag-\d+$/);
    render(<MantineProvider>{notice.message as ReactElement}</MantineProvider>);
    expect(screen.getByText('FVG, Riesgo 2')).toBeTruthy();

    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Deshacer' })));
    await waitFor(() => expect(tagNames()).toEqual(['Paciencia']));
    expect(hidden).toHaveBeenCalledWith(notice.id);
  });

  it('saves nothing and shows nothing when the text names no tag, or only tags already on the note', async () => {
    const shown = vi.spyOn(notifications, 'show');
    const fvg = await journal.ensureTag('FVG');
    await act(() => journal.patchNote('day', DAY, { tagIds: [fvg.id], tagValues: {} }));

    await act(() => tagger('day', DAY, 'un día tranquilo'));
    await act(() => tagger('day', DAY, 'otro FVG'));
    expect(shown).not.toHaveBeenCalled();
    expect(tagNames()).toEqual(['FVG']);
  });
});
