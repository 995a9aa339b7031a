import '@mantine/charts/styles.css';
import { AreaChart, BarChart } from '@mantine/charts';
import { Card, Stack, Text } from '@mantine/core';
import { useMemo } from 'react';
import type { DailyResult, DayEquity } from '../../data/stats/kpis';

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
export function PnlCharts({ curve, days, net, fmt }: PnlChartsProps) {
  const curveData = useMemo(() => curve.map((point) => ({ date: dayMonthOfDay(point.day), equity: point.equity })), [curve]);
  const dayData = useMemo(
    () => days.map((day) => ({ date: dayMonthOfDay(day.day), pnl: day.net })),
    [days],
  );
  return (
    <Stack gap="md">
      <Card withBorder radius="md" padding="md" data-testid="pnl-curve">
        <Text fw={600} mb="xs">
          Curva de P&L
        </Text>
        <AreaChart
          h={180}
          data={curveData}
          dataKey="date"
          series={[{ name: 'equity', label: 'P&L acumulado', color: net >= 0 ? PROFIT : LOSS }]}
          curveType="monotone"
          withDots={false}
          gridAxis="y"
          valueFormatter={fmt}
          yAxisProps={{ width: 80 }}
        />
      </Card>
      <Card withBorder radius="md" padding="md" data-testid="pnl-daily">
        <Text fw={600} mb="xs">
          P&L diario
        </Text>
        <BarChart
          h={160}
          data={dayData}
          dataKey="date"
          series={[{ name: 'pnl', label: 'P&L', color: PROFIT }]}
          getBarColor={(value) => (value >= 0 ? PROFIT : LOSS)}
          gridAxis="y"
          valueFormatter={fmt}
          yAxisProps={{ width: 80 }}
        />
      </Card>
    </Stack>
  );
}
