import { Card, Group, SegmentedControl, Stack, Text, Title } from '@mantine/core';
import { memo, useCallback, useMemo, useState } from 'react';
import { prefNames } from '../../data/db/keys';
import { usePref } from '../../data/db/prefStore';
import type { Trade } from '../../data/deepcharts/types';
import { tagLabel } from '../../data/journal/tags';
import type { Tag } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { useTavlo } from '../../data/tavlo';
import { AssetAccountFilters } from '../filters/AssetAccountFilters';
import { useAssetRoots } from '../filters/useAssetRoots';
import { TradeDrawerSlot } from './tradeDrawerSlot';
import { emptyListText, shownTrades, tradeCountText, type StatusFilter } from './tradeRows';
import { TradeTable, type TradeNoteView } from './TradeTable';

const STATUS_CHOICES: Array<{ value: StatusFilter; label: string }> = [
  { value: 'all', label: 'Todos' },
  { value: 'open', label: 'Abiertos' },
  { value: 'closed', label: 'Cerrados' },
];

/** The title with the listed count and the filters; opening a trade leaves it as it is. */
const TradesHeader = memo(function TradesHeader({
  count,
  status,
  onStatus,
}: {
  count: number;
  status: StatusFilter;
  onStatus: (status: StatusFilter) => void;
}) {
  const assets = usePref(prefNames.tradesAssets);
  const accounts = usePref(prefNames.tradesAccounts);
  return (
    <Group justify="space-between" align="center" wrap="wrap">
      <Group gap="sm" align="baseline">
        <Title order={2}>Trades</Title>
        <Text c="dimmed" data-testid="trade-count">
          {tradeCountText(count)}
        </Text>
      </Group>
      <AssetAccountFilters assets={assets} accounts={accounts} accountsWidth={260}>
        <SegmentedControl data={STATUS_CHOICES} value={status} onChange={(value) => onStatus(value as StatusFilter)} />
      </AssetAccountFilters>
    </Group>
  );
});

/** Every trade rebuilt from DeepCharts, filtered by status, asset and account; a row opens the trade's drawer. */
export function TradesPage() {
  const { folder, trades, accounts, accountLabel } = useTavlo();
  const { tags, getNote, tagColorOf } = useJournal();
  const roots = useAssetRoots();
  const [chosenAccounts] = usePref(prefNames.tradesAccounts);
  const [chosenAssets] = usePref(prefNames.tradesAssets);
  const [status, setStatus] = useState<StatusFilter>('all');
  const [selectedId, setSelectedId] = useState<string | null>(null);

  const shown = useMemo(
    () => shownTrades(trades, accounts, roots, { accounts: chosenAccounts, assets: chosenAssets, status }),
    [trades, accounts, roots, chosenAccounts, chosenAssets, status],
  );
  // Other accounts or assets list other trades; the status keeps most of them, open trades being few.
  const listed = useMemo(() => [chosenAccounts, chosenAssets], [chosenAccounts, chosenAssets]);
  // Looked up on every redraw so the drawer follows refreshes and closes when its trade is gone.
  const selected = selectedId === null ? null : (trades.find((t) => t.id === selectedId) ?? null);

  const tagsById = useMemo(() => new Map<number, Tag>(tags.map((tag) => [tag.id, tag])), [tags]);
  const noteOf = useCallback(
    (trade: Trade): TradeNoteView => {
      const note = getNote('trade', trade.id);
      const rowTags = note.tagIds.flatMap((id) => {
        const tag = tagsById.get(id);
        if (!tag) return [];
        const value = note.tagValues[id];
        return [{ id, label: tagLabel(tag, value), color: tagColorOf(tag, value) }];
      });
      return { tags: rowTags, rating: note.rating };
    },
    [getNote, tagColorOf, tagsById],
  );

  return (
    <Stack gap="md">
      <TradesHeader count={shown.length} status={status} onStatus={setStatus} />

      {folder == null ? (
        <Card withBorder>
          <Text c="dimmed">Conecta DeepCharts en Cuentas para ver tus trades.</Text>
        </Card>
      ) : shown.length === 0 ? (
        <Card withBorder>
          <Text c="dimmed">{emptyListText(status, trades.length > 0)}</Text>
        </Card>
      ) : (
        <TradeTable trades={shown} accountLabel={accountLabel} noteOf={noteOf} onOpen={setSelectedId} listed={listed} />
      )}

      <TradeDrawerSlot trade={selected} onClose={() => setSelectedId(null)} />
    </Stack>
  );
}
