import { Alert, Button, Card, Group, Select, Stack, Switch, Text, Title } from '@mantine/core';
import { notifications } from '@mantine/notifications';
import { IconLock } from '@tabler/icons-react';
import { useEffect, useState } from 'react';
import {
  currentCodeError,
  newCodeError,
  withHello,
  withIdleMinutes,
  withNewCode,
  withNewRecoveryCode,
} from '../lock/accessActions';
import { helloAvailable, helloVerify } from '../lock/hello';
import {
  applyLockConfig,
  defaultLockConfig,
  loadLockConfig,
  type IdleMinutes,
  type LockConfig,
} from '../lock/lockConfig';
import { AccessActionBox, actionLabels, type AccessAction } from './AccessActionBox';
import { CodeForm, codeFormFilled, emptyCodeForm } from './CodeForm';
import { RecoveryDialog } from './RecoveryDialog';
import { idleChoices, accessSectionTexts as texts } from './texts';

const ACTIONS: AccessAction[] = ['change', 'recovery', 'remove'];

/** Switching the app lock on, changing its code or recovery code, removing it, Windows Hello and the idle lock. */
export function AccessSection() {
  const [config, setConfig] = useState<LockConfig | null>(null);
  const [hello, setHello] = useState(false);
  const [action, setAction] = useState<AccessAction | null>(null);
  const [form, setForm] = useState(emptyCodeForm);
  const [current, setCurrent] = useState('');
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [recoveryCode, setRecoveryCode] = useState<string | null>(null);

  useEffect(() => {
    loadLockConfig()
      .then(setConfig)
      .catch((failure: unknown) => console.error('lock settings not read', failure));
    void helloAvailable().then(setHello);
  }, []);

  // A failed store leaves the section's copy (and so the lock) as it was.
  const store = async (next: LockConfig): Promise<boolean> => {
    try {
      await applyLockConfig(next);
      setConfig(next);
      return true;
    } catch (failure) {
      console.error('lock settings not stored', failure);
      return false;
    }
  };

  const busyWhile = async (work: () => Promise<void>) => {
    setBusy(true);
    try {
      await work();
    } finally {
      setBusy(false);
    }
  };

  const openAction = (next: AccessAction | null) => {
    setAction(next);
    setForm(emptyCodeForm);
    setCurrent('');
    setError(null);
  };

  /** Checks the form, then stores the new code with a fresh recovery code and shows that code once. */
  const storeNewCode = async (base: LockConfig): Promise<boolean> => {
    const problem = newCodeError(form.kind, form.code, form.repeat);
    if (problem) {
      setError(problem);
      return false;
    }
    const changed = await withNewCode(base, form.code);
    if (!(await store(changed.config))) return false;
    setRecoveryCode(changed.recoveryCode);
    setForm(emptyCodeForm);
    return true;
  };

  const activate = (base: LockConfig) =>
    busyWhile(async () => {
      setError(null);
      await storeNewCode(base);
    });

  const confirm = (base: LockConfig, open: AccessAction, viaHello: boolean) =>
    busyWhile(async () => {
      setError(null);
      if (viaHello) {
        if (!(await helloVerify())) return;
      } else {
        const problem = await currentCodeError(base, current);
        if (problem) return setError(problem);
      }
      if (open === 'change') {
        if (await storeNewCode(base)) openAction(null);
      } else if (open === 'recovery') {
        const renewed = await withNewRecoveryCode(base);
        if (!(await store(renewed.config))) return;
        setRecoveryCode(renewed.recoveryCode);
        openAction(null);
      } else if (await store(defaultLockConfig)) {
        openAction(null);
        notifications.show({ color: 'yellow', title: texts.removedTitle, message: texts.removedMessage });
      }
    });

  const code = config?.code ?? null;
  return (
    <Card>
      <Stack gap="md">
        <div>
          <Title order={4}>{texts.title}</Title>
          <Text size="sm" c="dimmed" maw={620}>
            {texts.intro}
          </Text>
        </div>
        {config && !code && (
          <Stack gap="sm" align="flex-start">
            <CodeForm value={form} onChange={setForm} replacing={false} />
            {error && (
              <Text size="sm" c="red">
                {error}
              </Text>
            )}
            <Button
              leftSection={<IconLock size={16} />}
              disabled={!codeFormFilled(form)}
              loading={busy}
              onClick={() => void activate(config)}
            >
              {texts.activate}
            </Button>
          </Stack>
        )}
        {config && code && (
          <>
            <Alert color="teal" icon={<IconLock size={18} />} title={texts.activeWith(code.numeric, code.length)}>
              {(config.recovery ? texts.hasRecovery : texts.noRecovery) + (hello ? texts.helloToo : '')}
            </Alert>
            <Group gap="sm">
              {ACTIONS.map((each) => (
                <Button
                  key={each}
                  color={each === 'remove' ? 'red' : undefined}
                  variant={action === each ? 'filled' : 'light'}
                  onClick={() => openAction(action === each ? null : each)}
                >
                  {actionLabels[each]}
                </Button>
              ))}
            </Group>
            {action && (
              <AccessActionBox
                action={action}
                numeric={code.numeric}
                current={current}
                onCurrent={setCurrent}
                form={form}
                onForm={setForm}
                error={error}
                busy={busy}
                hello={hello}
                onConfirm={(viaHello) => void confirm(config, action, viaHello)}
                onCancel={() => openAction(null)}
              />
            )}
          </>
        )}
        {config && (
          <Group gap="xl" align="flex-end">
            <Switch
              label={hello ? texts.helloSwitch : texts.helloMissing}
              disabled={!hello || !code}
              checked={config.hello && code !== null}
              onChange={(event) => void store(withHello(config, event.currentTarget.checked))}
            />
            <Select
              label={texts.idleLabel}
              data={idleChoices}
              disabled={!code}
              allowDeselect={false}
              w={260}
              value={String(config.idleMinutes ?? 0)}
              onChange={(value) =>
                value !== null && void store(withIdleMinutes(config, Number(value) as IdleMinutes | 0))
              }
            />
          </Group>
        )}
      </Stack>
      <RecoveryDialog code={recoveryCode} onClose={() => setRecoveryCode(null)} />
    </Card>
  );
}
