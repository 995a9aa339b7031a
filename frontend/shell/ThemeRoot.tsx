import { MantineProvider } from '@mantine/core';
import { useMemo, type ReactNode } from 'react';
import { useColorPrefs } from '../data/db/colorPrefs';
import { buildTheme } from './theme/theme';

/** The component kit's theme, rebuilt whenever the colour preferences change; dark unless the user chose otherwise. */
export function ThemeRoot({ children }: { children: ReactNode }) {
  const colors = useColorPrefs();
  const theme = useMemo(() => buildTheme(colors), [colors]);
  return (
    <MantineProvider theme={theme} defaultColorScheme="dark">
      {children}
    </MantineProvider>
  );
}
