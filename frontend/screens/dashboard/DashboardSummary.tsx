import { Stack } from '@mantine/core';
import { useMemo, useRef, useState } from 'react';
import { useJournal } from '../../data/journal/useJournal';
import { localDay } from '../../data/format/localDay';
import { hasIdealResults } from '../../data/stats/results';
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
import { MonthCalendar } from './MonthCalendar';
import { monthCardData, periodCardData } from './periodCard';
import { periodBounds } from './periods';
import { PnlCharts } from './PnlCharts';
import { SummaryFilters } from './SummaryFilters';
import { SummaryTile, TrendTile, WinRateTile } from './SummaryTile';
import { summaryTiles } from './summaryTiles';
import {
  alphaOf,
  calendarDaysOf,
  chosenTradesOf,
  excursionOf,
  mostTradedRootOf,
  periodFiguresOf,
  ratingOfTrades,
  rowsInPeriodOf,
  rowsOf,
  tradesInPeriodOf,
} from './summaryFigures';
import { chosenAccountsOf, summedSizeOf, visibleAccountsOf } from './summaryTrades';
import { trendHelp, trendSpecs } from './trendSpecs';
import { trendSnapshots } from './trendSnapshots';
import { useDayMarkers } from './useDayMarkers';
import { SummaryPanels } from './SummaryPanels';
import { LayoutGrid } from '../../widgets/LayoutGrid';
import { useAfterPaint } from '../../widgets/useAfterPaint';
import { useWhenInView } from './useWhenInView';
import { useSummaryPrefs } from './useSummaryPrefs';
import { ToolbarPortal } from './toolbar';
import { useDayMaps } from './tagnews/useDayMaps';

const openDay = (day: string) => navigate('journal', { journalDay: day });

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

  const unbounded = chosenTradesOf(
    trades,
    { accounts: chosenKeys, roots: chosenRoots, tags: chosenTags, tagMode: prefs.tagMode },
    getNote,
  );
  const { from, to } = periodBounds(prefs.period, prefs.range);
  const summary = tradesInPeriodOf(unbounded, from, to);

  const size = useMemo(() => summedSizeOf(chosen, unbounded), [chosen, unbounded]);
  const unit = effectiveUnit(prefs.unit, size, prefs.rValue);
  const fmt = useMemo(() => amountFormatter(unit, size, prefs.rValue), [unit, size, prefs.rValue]);

  // Built once per change of the trades, the filters, the mistakes or perfect mode; a period only filters them.
  const rows = rowsOf(unbounded, mistakes, perfect);
  const { kpis, days, curve } = periodFiguresOf(rowsInPeriodOf(rows, from, to));
  const dayMaps = useDayMaps(days);
  const calendarDays = calendarDaysOf(rows);
  const root = mostTradedRootOf(summary);
  const excursion = excursionOf(summary);
  const alpha = alphaOf(summary, root, kpis.net, size);
  const rating = ratingOfTrades(summary, getNote);
  const tiles = useMemo(
    () => summaryTiles({ kpis, excursion, root, alpha, rating, fmt }),
    [kpis, excursion, root, alpha, rating, fmt],
  );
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
  const specs = useMemo(
    () => snapshots && trendSpecs(snapshots.days, snapshots.snapshots, kpis, fmt),
    [snapshots, kpis, fmt],
  );
  const shareMonth = useMemo(
    () => <ShareButton onClick={() => setShare(monthCardData(month, unbounded, mistakes, perfect))} />,
    [month, unbounded, mistakes, perfect],
  );
  // Below the calendar in all but a wide window: drawn with the click's frame only when they show in it.
  const chartsRef = useRef<HTMLDivElement>(null);
  const charts = useWhenInView(
    useMemo(() => ({ curve, days, net: kpis.net, fmt }), [curve, days, kpis.net, fmt]),
    chartsRef,
  );
  // The panels below the calendar follow a change one frame later, so the click paints the top of the page at once.
  const panels = useAfterPaint(useMemo(() => ({ trades: summary, dayMaps, fmt }), [summary, dayMaps, fmt]));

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
      <LayoutGrid layout="tiles">
        {tiles.map((tile) =>
          specs ? (
            <TrendTile key={tile.key} tile={tile} spec={specs[tile.key]} help={trendHelp[tile.key]} />
          ) : tile.key === 'winRate' ? (
            <WinRateTile key={tile.key} tile={tile} winRate={kpis.winRate} traded={kpis.trades > 0} />
          ) : (
            <SummaryTile key={tile.key} tile={tile} />
          ),
        )}
      </LayoutGrid>
      <LayoutGrid layout="panels">
        <div>
          <MonthCalendar
            days={calendarDays}
            month={month}
            onMonth={setMonth}
            markers={markers}
            fmt={fmt}
            onDay={openDay}
            action={shareMonth}
          />
        </div>
        <div ref={chartsRef}>
          <PnlCharts data={charts} />
        </div>
      </LayoutGrid>
      {panels && <SummaryPanels {...panels} />}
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
