import { Button, Center, Image, Stack, Text, Title } from '@mantine/core';
import { notifications } from '@mantine/notifications';
import { IconFingerprint } from '@tabler/icons-react';
import { useEffect, useState } from 'react';
import { getHost } from '../../host/host';
import { failureText } from '../../data/format/errorText';
import { markDataUrl } from '../mark';
import { CodeEntry } from './CodeEntry';
import { helloAvailable, helloVerify } from './hello';
import { applyLockConfig, withoutLock, type LockConfig } from './lockConfig';
import { verifyLockCode, verifyRecoveryCode, type LockCode } from './lockCrypto';
import { RecoveryPanel } from './RecoveryPanel';
import { consumeResetFile } from './resetFile';
import { lockTexts } from './texts';
import { useLockout } from './useLockout';

const MARK_URL = markDataUrl('white-black');

interface LockError {
  source: 'code' | 'recovery' | 'reset';
  text: string;
}

export function LockScreen({ config, onUnlock }: { config: LockConfig & { code: LockCode }; onUnlock(): void }) {
  const [code, setCode] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<LockError | null>(null);
  const [recoveryOpen, setRecoveryOpen] = useState(false);
  const [helloReady, setHelloReady] = useState(false);
  const { blockedSeconds, registerWrong } = useLockout();
  const blocked = blockedSeconds > 0;
  const errorOf = (source: LockError['source']) => (error?.source === source ? error.text : null);

  const removeLock = async () => {
    await applyLockConfig(withoutLock(config));
    notifications.show({
      color: 'yellow',
      title: lockTexts.lockRemovedTitle,
      message: lockTexts.lockRemovedMessage,
      autoClose: false,
    });
    onUnlock();
  };

  const runCheck = async (source: LockError['source'], check: () => Promise<void>) => {
    setBusy(true);
    try {
      await check();
    } catch (failure) {
      setError({ source, text: failureText(failure) });
    } finally {
      setBusy(false);
    }
  };

  const wrong = (source: LockError['source'], text: string) => {
    registerWrong();
    setError({ source, text });
  };

  const submitCode = (typed: string) => {
    if (typed === '' || blocked || busy) return;
    void runCheck('code', async () => {
      if (await verifyLockCode(config, typed)) return onUnlock();
      setCode('');
      wrong('code', lockTexts.wrongCode);
    });
  };

  const submitRecovery = (typed: string) => {
    if (typed === '' || blocked || busy) return;
    void runCheck('recovery', async () => {
      if (await verifyRecoveryCode(config, typed)) return removeLock();
      wrong('recovery', lockTexts.wrongRecovery);
    });
  };

  const unlockWithHello = async () => {
    if (await helloVerify()) onUnlock();
  };

  const removeWithHello = () =>
    void runCheck('recovery', async () => {
      if (await helloVerify()) await removeLock();
    });

  const checkResetFile = () => {
    if (busy) return;
    void runCheck('reset', async () => {
      if (await consumeResetFile()) return removeLock();
      setError({ source: 'reset', text: lockTexts.resetFileMissing });
    });
  };

  const openFolder = () =>
    void getHost()
      .commands.openDataFolder()
      .catch((failure) => setError({ source: 'reset', text: failureText(failure) }));

  useEffect(() => {
    let shown = true;
    void helloAvailable().then((available) => shown && setHelloReady(available));
    if (config.hello) void unlockWithHello();
    return () => {
      shown = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps -- once per showing of the screen
  }, []);

  return (
    <Center h="100vh" data-testid="lock-screen">
      <Stack w={340} align="center" gap="md">
        <Image src={MARK_URL} w={56} h={56} alt="" />
        <Title order={1} fw={700} style={{ letterSpacing: 2 }}>
          {lockTexts.brand}
        </Title>
        <Text c="dimmed">{config.code.numeric ? lockTexts.askPin : lockTexts.askPassword}</Text>
        <CodeEntry
          code={config.code}
          value={code}
          onChange={(value) => {
            setCode(value);
            if (config.code.numeric) setError(null);
          }}
          onSubmit={submitCode}
          error={errorOf('code')}
          blocked={blocked}
          busy={busy}
        />
        {blocked && (
          <Text size="sm" c="orange" data-testid="lock-blocked">
            {lockTexts.blocked(blockedSeconds)}
          </Text>
        )}
        {recoveryOpen ? (
          <RecoveryPanel
            helloReady={helloReady}
            blocked={blocked}
            busy={busy}
            recoveryError={errorOf('recovery')}
            resetError={errorOf('reset')}
            onRecovery={submitRecovery}
            onHello={removeWithHello}
            onOpenFolder={openFolder}
            onCheckReset={checkResetFile}
          />
        ) : (
          <Button
            size="xs"
            variant="subtle"
            color="gray"
            c="dimmed"
            onClick={() => {
              setRecoveryOpen(true);
              setError(null);
            }}
          >
            {lockTexts.forgot}
          </Button>
        )}
        {config.hello && (
          <Button
            fullWidth
            variant="default"
            leftSection={<IconFingerprint size={18} />}
            onClick={() => void unlockWithHello()}
          >
            {lockTexts.useHello}
          </Button>
        )}
      </Stack>
    </Center>
  );
}
