import { useEffect, useRef } from 'react';
import { useJournal } from '../data/journal/useJournal';
import { useTavlo } from '../data/tavlo/tavloContext';
import { automaticMoves, moveDayMistake } from './widgets/dayMistakes';

/**
 * Moves each older day mistake onto its trade when its account closed exactly one trade that day. Runs once per
 * mount of the shell, as soon as both trades and mistakes are there; the rest waits for the user in the journal.
 */
export function useMistakeMigration(): void {
  const { trades } = useTavlo();
  const { mistakes, setMistake } = useJournal();
  const done = useRef(false);

  useEffect(() => {
    if (done.current || trades.length === 0 || mistakes.size === 0) return;
    done.current = true;
    for (const { mistake, trade } of automaticMoves(trades, mistakes.values())) {
      void moveDayMistake(mistake, trade, [trade], setMistake);
    }
  }, [trades, mistakes, setMistake]);
}
