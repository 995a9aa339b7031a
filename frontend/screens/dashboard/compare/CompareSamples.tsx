import { itemAt } from '../../../data/list/itemAt';
import { Stack, Text } from '@mantine/core';
import { useEffect, useMemo, useState } from 'react';
import { prefNames } from '../../../data/db/keys';
import { usePref } from '../../../data/db/prefStore';
import { useJournal } from '../../../data/journal/useJournal';
import type { Trade } from '../../../data/deepcharts/types';
import type { NoteLookup } from '../../../data/journal/lookups';
import type { Tag } from '../../../data/journal/types';
import type { MistakeMap } from '../../../data/stats/results';
import { useTavlo, type Account } from '../../../data/tavlo';
import { useAssetRoots } from '../../filters/useAssetRoots';
import { LayoutGrid } from '../../../widgets/LayoutGrid';
import { memoLast } from '../memoLast';
import { visibleAccountsOf } from '../summaryTrades';
import { CompareCurve } from './CompareCurve';
import { compareFigures } from './compareRows';
import { FigureCard } from './FigureCard';
import { SampleChips } from './SampleChips';
import { SampleEditor } from './SampleEditor';
import {
  addSample,
  duplicateSample,
  patchSample,
  removeSample,
  shownSelection,
  storedSamples,
  type Sample,
  type SampleList,
} from './samples';
import { allSampleStats, type SampleStats } from './sampleStats';

// Kept while the dashboard is shown, so that the tab shown again on the same samples and data finds them ready.
const statsOf = memoLast(
  (
    samples: readonly Sample[],
    trades: readonly Trade[],
    accounts: readonly Account[],
    roots: readonly string[],
    tags: readonly Tag[],
    mistakes: MistakeMap,
    getNote: NoteLookup,
  ): SampleStats[] => {
    const scope = {
      visibleKeys: visibleAccountsOf(accounts).map((account) => account.key),
      roots,
      tagIds: new Set(tags.map((tag) => tag.id)),
      getNote,
    };
    return allSampleStats(samples, trades, scope, mistakes);
  },
);

/** Up to six samples of trades, each a set of filters, with their key figures side by side. */
export function CompareSamples() {
  const { trades, accounts } = useTavlo();
  const { tags, mistakes, getNote } = useJournal();
  const roots = useAssetRoots();
  const [stored, setStored] = usePref(prefNames.compareSamples);
  const samples = useMemo(() => storedSamples(stored), [stored]);
  const [chosen, setChosen] = useState(() => itemAt(samples, 0).id);
  const selected = shownSelection(samples, chosen);

  // The default list gets its random ids once, stored the first time the tab is shown.
  useEffect(() => {
    if (samples !== stored) setStored(samples);
  }, [samples, stored, setStored]);

  const apply = ({ samples: next, selected: nextSelected }: SampleList) => {
    setStored(next);
    setChosen(nextSelected);
  };

  const stats = statsOf(samples, trades, accounts, roots, tags, mistakes, getNote);
  const figures = useMemo(() => compareFigures(stats), [stats]);

  const current = samples.find((sample) => sample.id === selected) as Sample;

  return (
    <Stack gap="md" data-testid="compare-samples">
      <Text size="sm" c="dimmed">
        Cada muestra es un conjunto de filtros. Compara cuentas, activos, periodos, etiquetas o tu resultado con y sin
        errores.
      </Text>
      <SampleChips
        samples={samples}
        selected={selected}
        onSelect={setChosen}
        onAdd={() => apply(addSample(samples, selected))}
      />
      <SampleEditor
        key={selected}
        sample={current}
        onChange={(patch) => setStored(patchSample(samples, current.id, patch))}
        onCopy={() => apply(duplicateSample(samples, selected, current))}
        onDelete={samples.length >= 2 ? () => apply(removeSample(samples, selected, current.id)) : undefined}
      />
      <LayoutGrid layout="figures">
        {figures.map((figure) => (
          <FigureCard key={figure.row.label} figure={figure} stats={stats} />
        ))}
      </LayoutGrid>
      <CompareCurve stats={stats} />
    </Stack>
  );
}
