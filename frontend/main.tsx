import { createRoot } from 'react-dom/client';
import { MantineProvider, Stack, Title, Text } from '@mantine/core';
import '@mantine/core/styles.css';
import { useEffect, useState } from 'react';
import { isDesktop, invoke } from './host/bridge';

// Minimal start page until the app shell lands: shows the product name and the launch mode.
function Start() {
  const [mode, setMode] = useState<string>(isDesktop ? '…' : 'navegador');
  useEffect(() => {
    if (!isDesktop) return;
    invoke<string>('launch_mode').then(setMode, (e) => setMode(`error: ${String(e)}`));
  }, []);
  return (
    <Stack p="xl">
      <Title>Tavlo</Title>
      <Text data-testid="launch-mode">{mode}</Text>
    </Stack>
  );
}

createRoot(document.getElementById('root')!).render(
  <MantineProvider defaultColorScheme="dark">
    <Start />
  </MantineProvider>,
);
