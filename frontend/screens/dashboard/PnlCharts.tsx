import '@mantine/charts/styles.css';
import { AreaChart, BarChart } from '@mantine/charts';
import { Card, Center, Stack, Text } from '@mantine/core';
import { memo, useMemo, type ReactNode } from 'react';
import type { DailyResult, DayEquity } from '../../data/stats/kpis';
import { tickGap } from './chartPoints';

export interface PnlChartsProps {
  curve: readonly DayEquity[];
  days: readonly DailyResult[];
  net: number;
  fmt: (amount: number) => string;
}

const dayMonthOfDay = (day: string): string => `${day.slice(8, 10)}/${day.slice(5, 7)}`;

const PROFIT = 'teal.5';
const LOSS = 'red.5';

/** The running P&L and the P&L of each day. */
const NO_TRADES = 'Aún no hay trades en este periodo.';

/** The chart, or in its place and at its height a short line when there is nothing to draw. */
function ChartOrEmpty({ h, empty, children }: { h: number; empty: boolean; children: ReactNode }) {
  if (!empty) return children;
  return (
    <Center h={h}>
      <Text size="sm" c="dimmed">
        {NO_TRADES}
      </Text>
    </Center>
  );
}

// Redrawing the charts is most of what a filter change costs: they render again only when what they show changes.
export const PnlCharts = memo(function PnlCharts({ curve, days, net, fmt }: PnlChartsProps) {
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
        <ChartOrEmpty h={180} empty={curveData.length === 0}>
          <AreaChart
            h={180}
            data={curveData}
            dataKey="date"
            series={[{ name: 'equity', label: 'P&L acumulado', color: net >= 0 ? PROFIT : LOSS }]}
            curveType="monotone"
            withDots={false}
            gridAxis="x"
            valueFormatter={fmt}
            xAxisProps={{ interval: tickGap(curveData.length) }}
            yAxisProps={{ width: 80 }}
          />
        </ChartOrEmpty>
      </Card>
      <Card withBorder radius="md" padding="md" data-testid="pnl-daily">
        <Text fw={600} mb="xs">
          P&L diario
        </Text>
        <ChartOrEmpty h={160} empty={dayData.length === 0}>
          <BarChart
            h={160}
            data={dayData}
            dataKey="date"
            series={[{ name: 'pnl', label: 'P&L', color: PROFIT }]}
            getBarColor={(value) => (value >= 0 ? PROFIT : LOSS)}
            gridAxis="x"
            valueFormatter={fmt}
            xAxisProps={{ interval: tickGap(dayData.length) }}
            yAxisProps={{ width: 80 }}
          />
        </ChartOrEmpty>
      </Card>
    </Stack>
  );
});
