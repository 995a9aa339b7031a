import { memo } from 'react';
import type { Trade } from '../../data/deepcharts/types';
import { LayoutGrid } from '../../widgets/LayoutGrid';
import { InsightsPanel } from './insights/InsightsPanel';
import { NewsImpactPanel } from './tagnews/NewsImpactPanel';
import { TagPerformance } from './tagnews/TagPerformance';
import type { DayMaps } from './tagnews/useDayMaps';

export interface SummaryPanelsProps {
  trades: readonly Trade[];
  dayMaps: DayMaps;
  fmt: (amount: number) => string;
}

/** The panels under the calendar: news impact beside the insights, then the tag performance. */
export const SummaryPanels = memo(function SummaryPanels({ trades, dayMaps, fmt }: SummaryPanelsProps) {
  return (
    <>
      <LayoutGrid layout="panels">
        <div>
          <NewsImpactPanel nets={dayMaps.nets} trades={dayMaps.trades} fmt={fmt} />
        </div>
        <div>
          <InsightsPanel trades={trades} />
        </div>
      </LayoutGrid>
      <TagPerformance trades={trades} />
    </>
  );
});
