import { Box, Tooltip } from '@mantine/core';
import { IconNews } from '@tabler/icons-react';
import { useCallback, useMemo, type ReactNode } from 'react';
import { useJournal } from '../../data/journal/useJournal';
import { useNews } from '../../data/news/useNews';
import { mistakeDays, newsMarker } from './dayMarkers';

/** The calendar's markers of a day: a mistake of one of `accountKeys`, then the followed news. */
export function useDayMarkers(accountKeys: ReadonlySet<string>): (day: string) => ReactNode {
  const { mistakes } = useJournal();
  const { byDay, relevant } = useNews();
  const withMistake = useMemo(() => mistakeDays(mistakes.values(), accountKeys), [mistakes, accountKeys]);
  return useCallback(
    (day: string) => {
      const news = newsMarker((byDay.get(day) ?? []).filter(relevant));
      if (!news && !withMistake.has(day)) return null;
      return (
        <>
          {withMistake.has(day) && (
            <Tooltip label="Día con error">
              <Box w={7} h={7} bg="orange.5" style={{ borderRadius: '50%' }} data-testid="mistake-dot" />
            </Tooltip>
          )}
          {news && (
            <Tooltip label={news.lines.join('\n')} w={260} multiline style={{ whiteSpace: 'pre-line' }}>
              <IconNews size={12} color={news.color} data-testid="news-icon" />
            </Tooltip>
          )}
        </>
      );
    },
    [byDay, relevant, withMistake],
  );
}
