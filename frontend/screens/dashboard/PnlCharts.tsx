import '@mantine/charts/styles.css';
import { AreaChart, BarChart } from '@mantine/charts';
import { Box, Card, Center, Stack, Text } from '@mantine/core';
import { memo, useMemo, type ReactNode } from 'react';
import type { DailyResult, DayEquity } from '../../data/stats/kpis';
import { tickGap } from './chartPoints';

export interface PnlChartsData {
  curve: readonly DayEquity[];
  days: readonly DailyResult[];
  net: number;
  fmt: (amount: number) => string;
}

/** The charts' data, or undefined for the cards at their size without the charts, until they are drawn. */
export interface PnlChartsProps {
  data: PnlChartsData | undefined;
}

const dayMonthOfDay = (day: string): string => `${day.slice(8, 10)}/${day.slice(5, 7)}`;

const PROFIT = 'teal.5';
const LOSS = 'red.5';

const NO_TRADES = 'Aún no hay trades en este periodo.';

const NO_POINTS: never[] = [];

/**
 * The chart; in its place and at its height a short line when there is nothing to draw, or nothing while it is not
 * drawn yet.
 */
function ChartOrEmpty({ h, empty, children }: { h: number; empty: boolean | undefined; children: ReactNode }) {
  if (empty === undefined) return <Box h={h} />;
  if (!empty) return children;
  return (
    <Center h={h}>
      <Text size="sm" c="dimmed">
        {NO_TRADES}
      </Text>
    </Center>
  );
}

/**
 * The running P&L and the P&L of each day. Redrawing the charts is most of what a filter change costs: they render
 * again only when what they show changes.
 */
export const PnlCharts = memo(function PnlCharts({ data }: PnlChartsProps) {
  const curve = data?.curve ?? NO_POINTS;
  const days = data?.days ?? NO_POINTS;
  const curveData = useMemo(
    () => curve.map((point) => ({ date: dayMonthOfDay(point.day), equity: point.equity })),
    [curve],
  );
  const dayData = useMemo(() => days.map((day) => ({ date: dayMonthOfDay(day.day), pnl: day.net })), [days]);
  return (
    <Stack gap="md">
      <Card withBorder radius="md" padding="md" data-testid="pnl-curve">
        <Text fw={600} mb="xs">
          Curva de P&L
        </Text>
        <ChartOrEmpty h={180} empty={data && curveData.length === 0}>
          <AreaChart
            h={180}
            data={curveData}
            dataKey="date"
            series={[{ name: 'equity', label: 'P&L acumulado', color: (data?.net ?? 0) >= 0 ? PROFIT : LOSS }]}
            curveType="monotone"
            withDots={false}
            gridAxis="x"
            valueFormatter={data?.fmt}
            xAxisProps={{ interval: tickGap(curveData.length) }}
            yAxisProps={{ width: 80 }}
          />
        </ChartOrEmpty>
      </Card>
      <Card withBorder radius="md" padding="md" data-testid="pnl-daily">
        <Text fw={600} mb="xs">
          P&L diario
        </Text>
        <ChartOrEmpty h={160} empty={data && dayData.length === 0}>
          <BarChart
            h={160}
            data={dayData}
            dataKey="date"
            series={[{ name: 'pnl', label: 'P&L', color: PROFIT }]}
            getBarColor={(value) => (value >= 0 ? PROFIT : LOSS)}
            gridAxis="x"
            valueFormatter={data?.fmt}
            xAxisProps={{ interval: tickGap(dayData.length) }}
            yAxisProps={{ width: 80 }}
          />
        </ChartOrEmpty>
      </Card>
    </Stack>
  );
});
