import { Grid } from '@mantine/core';
import { memo } from 'react';
import type { Trade } from '../../data/deepcharts/types';
import { CONTENT_BREAKPOINTS } from './contentGrid';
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
      <Grid gap="md" type="container" breakpoints={CONTENT_BREAKPOINTS}>
        <Grid.Col span={{ base: 12, lg: 7 }}>
          <NewsImpactPanel nets={dayMaps.nets} trades={dayMaps.trades} fmt={fmt} />
        </Grid.Col>
        <Grid.Col span={{ base: 12, lg: 5 }}>
          <InsightsPanel trades={trades} />
        </Grid.Col>
      </Grid>
      <TagPerformance trades={trades} />
    </>
  );
});
