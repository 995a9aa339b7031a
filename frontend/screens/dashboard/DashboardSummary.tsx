import { Grid, SimpleGrid, Stack } from '@mantine/core';
import { useMemo, useState } from 'react';
import { useJournal } from '../../data/journal/useJournal';
import { localDay } from '../../data/format/localDay';
import { computeKpis, dailyEquity, dailyResults } from '../../data/stats/kpis';
import { hasIdealResults, statRows } from '../../data/stats/results';
import { useWithoutMistakes } from '../../data/stats/useWithoutMistakes';
import { useTavlo } from '../../data/tavlo';
import { navigate } from '../../navigation/navigation';
import { keepPresent } from '../../data/list/keepPresent';
import { useAssetRoots } from '../filters/useAssetRoots';
import type { PeriodCardData } from '../share/cardTypes';
import { PeriodCard } from '../share/PeriodCard';
import { ShareButton } from '../share/ShareButton';
import { ShareDialog } from '../share/ShareDialog';
import { amountFormatter, effectiveUnit, unitHint } from './amountUnit';
import { CONTENT_BREAKPOINTS, TILE_COLUMNS } from './contentGrid';
import { MonthCalendar } from './MonthCalendar';
import { monthCardData, periodCardData } from './periodCard';
import { periodBounds } from './periods';
import { PnlCharts } from './PnlCharts';
import { SummaryFilters } from './SummaryFilters';
import { SummaryTile, TrendTile, WinRateTile } from './SummaryTile';
import { summaryTiles } from './summaryTiles';
import {
  alphaVsAsset,
  chosenAccountsOf,
  excursionSummary,
  mostTradedRoot,
  ratingOf,
  summedSizeOf,
  unboundedTradesOf,
  visibleAccountsOf,
  withinPeriod,
} from './summaryTrades';
import { trendHelp, trendSpecs } from './trendSpecs';
import { trendSnapshots } from './trendSnapshots';
import { useDayMarkers } from './useDayMarkers';
import { InsightsPanel } from './insights/InsightsPanel';
import { useSummaryPrefs } from './useSummaryPrefs';
import { ToolbarPortal } from './toolbar';
import { NewsImpactPanel } from './tagnews/NewsImpactPanel';
import { TagPerformance } from './tagnews/TagPerformance';
import { useDayMaps } from './tagnews/useDayMaps';

const firstOfThisMonth = (): Date => {
  const today = new Date();
  return new Date(today.getFullYear(), today.getMonth(), 1);
};

/** The trades chosen by the filters as KPI tiles, P&L curves and a month calendar. */
export function DashboardSummary() {
  const { trades, accounts } = useTavlo();
  const { tags, mistakes, getNote } = useJournal();
  const perfect = useWithoutMistakes();
  const roots = useAssetRoots();
  const prefs = useSummaryPrefs();
  const [month, setMonth] = useState(firstOfThisMonth);
  const [share, setShare] = useState<PeriodCardData | null>(null);

  const visible = useMemo(() => visibleAccountsOf(accounts), [accounts]);
  const chosen = useMemo(() => chosenAccountsOf(prefs.accounts, visible), [prefs.accounts, visible]);
  const chosenKeys = useMemo(() => new Set(chosen.map((account) => account.key)), [chosen]);
  const chosenRoots = useMemo(() => keepPresent(prefs.assets, roots), [prefs.assets, roots]);
  const chosenTags = useMemo(() => {
    const existing = new Set(tags.map((tag) => tag.id));
    return prefs.tags.filter((id) => existing.has(id));
  }, [prefs.tags, tags]);

  const unbounded = useMemo(
    () =>
      unboundedTradesOf(
        trades,
        { accounts: chosenKeys, roots: chosenRoots, tags: chosenTags, tagMode: prefs.tagMode },
        getNote,
      ),
    [trades, chosenKeys, chosenRoots, chosenTags, prefs.tagMode, getNote],
  );
  const { from, to } = periodBounds(prefs.period, prefs.range);
  const summary = useMemo(() => withinPeriod(unbounded, { from, to }), [unbounded, from, to]);

  const size = useMemo(() => summedSizeOf(chosen, unbounded), [chosen, unbounded]);
  const unit = effectiveUnit(prefs.unit, size, prefs.rValue);
  const fmt = amountFormatter(unit, size, prefs.rValue);

  // The figures change with the data and the filters only, not on every render.
  const { kpis, days, curve } = useMemo(() => {
    const rows = statRows(summary, mistakes, perfect);
    const days = dailyResults(rows);
    return { kpis: computeKpis(rows), days, curve: dailyEquity(days) };
  }, [summary, mistakes, perfect]);
  const dayMaps = useDayMaps(days);
  const calendarDays = useMemo(
    () => dailyResults(statRows(unbounded, mistakes, perfect)),
    [unbounded, mistakes, perfect],
  );
  const root = useMemo(() => mostTradedRoot(summary), [summary]);
  const excursion = useMemo(() => excursionSummary(summary), [summary]);
  const alpha = useMemo(() => alphaVsAsset(summary, root, kpis.net, size), [summary, root, kpis.net, size]);
  const rating = useMemo(() => ratingOf(summary, getNote), [summary, getNote]);
  const tiles = summaryTiles({ kpis, excursion, root, alpha, rating, fmt });
  const markers = useDayMarkers(chosenKeys);

  const trend = prefs.kpiView === 'trend';
  // Quadratic in the trading days, so only in the trend view and only when an input changes.
  const snapshots = useMemo(
    () =>
      trend
        ? trendSnapshots({
            trades: summary,
            mistakes,
            perfect,
            root,
            summedSize: size,
            ratingOf: (trade) => getNote('trade', trade.id).rating,
          })
        : null,
    [trend, summary, mistakes, perfect, root, size, getNote],
  );
  const specs = snapshots && trendSpecs(snapshots.days, snapshots.snapshots, kpis, fmt);
  const sharePeriod = () =>
    setShare(
      periodCardData({
        period: prefs.period,
        range: prefs.range,
        kpis,
        days,
        hypothetical: perfect && hasIdealResults(summary, mistakes),
        view: prefs.kpiView,
        tiles,
        specs,
        excursion,
      }),
    );

  return (
    <Stack gap="md" data-testid="dashboard-summary">
      <ToolbarPortal>
        <ShareButton disabled={kpis.trades === 0} onClick={sharePeriod} />
      </ToolbarPortal>
      <SummaryFilters prefs={prefs} visible={visible} hint={unitHint(prefs.unit, unit)} />
      <SimpleGrid type="container" cols={TILE_COLUMNS} spacing="sm">
        {tiles.map((tile) =>
          specs ? (
            <TrendTile key={tile.key} tile={tile} spec={specs[tile.key]} help={trendHelp[tile.key]} />
          ) : tile.key === 'winRate' ? (
            <WinRateTile key={tile.key} tile={tile} winRate={kpis.winRate} traded={kpis.trades > 0} />
          ) : (
            <SummaryTile key={tile.key} tile={tile} />
          ),
        )}
      </SimpleGrid>
      <Grid gap="md" type="container" breakpoints={CONTENT_BREAKPOINTS}>
        <Grid.Col span={{ base: 12, lg: 7 }}>
          <MonthCalendar
            days={calendarDays}
            month={month}
            onMonth={setMonth}
            markers={markers}
            fmt={fmt}
            onDay={(day) => navigate('journal', { journalDay: day })}
            action={<ShareButton onClick={() => setShare(monthCardData(month, unbounded, mistakes, perfect))} />}
          />
        </Grid.Col>
        <Grid.Col span={{ base: 12, lg: 5 }}>
          <PnlCharts curve={curve} days={days} net={kpis.net} fmt={fmt} />
        </Grid.Col>
      </Grid>
      <Grid gap="md" type="container" breakpoints={CONTENT_BREAKPOINTS}>
        <Grid.Col span={{ base: 12, lg: 7 }}>
          <NewsImpactPanel nets={dayMaps.nets} trades={dayMaps.trades} fmt={fmt} />
        </Grid.Col>
        <Grid.Col span={{ base: 12, lg: 5 }}>
          <InsightsPanel trades={summary} />
        </Grid.Col>
      </Grid>
      <TagPerformance trades={summary} />
      <ShareDialog
        opened={share !== null}
        onClose={() => setShare(null)}
        fileName={`tavlo-${prefs.period}-${localDay()}`}
        size={size > 0 ? size : null}
        render={(format) => share && <PeriodCard data={share} format={format} />}
      />
    </Stack>
  );
}
