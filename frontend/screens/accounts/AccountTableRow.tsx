import { ActionIcon, Select, Switch, TextInput, Tooltip } from '@mantine/core';
import { IconPencil, IconTrash } from '@tabler/icons-react';
import { useEffect, useState } from 'react';
import type { AccountKind, AccountRow } from '../../data/db/accounts';
import type { Account } from '../../data/tavlo';
import { BlurAmountInput } from './BlurAmountInput';
import { accountKindOptions } from './rules/labels';
import { RulesModal } from './rules/RulesModal';
import {
  dimmedXsTextAttributes,
  groupAttributes,
  stackAttributes,
  tableCellClass as cellClass,
  tableRowAttributes as rowAttributes,
} from '../../widgets/kitMarkup';

// A row is drawn as plain elements with the kit's markup (its fields stay the kit's own): it costs a few elements
// instead of a tree of themed components.
const nameStackAttributes = stackAttributes(2);
const dimmedTextAttributes = dimmedXsTextAttributes();
const actionsGroupAttributes = groupAttributes({ gap: 'xs' });

interface Props {
  account: Account;
  /** The accounts this one may be merged into. */
  mergeTargets: { value: string; label: string }[];
  onUpdate: (change: Partial<AccountRow>) => void;
}

function removeQuestion(label: string): string {
  return (
    `¿Quitar "${label}" de Tavlo?\n\n` +
    'Sus trades dejarán de contar en todas las vistas. La carpeta de DeepCharts sigue conectada y no se borra nada: ' +
    'puedes recuperarla abajo, en "Cuentas quitadas".'
  );
}

export function AccountTableRow({ account, mergeTargets, onUpdate }: Props) {
  const merged = account.merged_into !== null;
  const [name, setName] = useState(account.label);
  // A failed write keeps the typed name; a stored one shows the new label.
  useEffect(() => setName(account.label), [account.label]);

  return (
    <tr {...rowAttributes} style={account.hidden === 1 ? { opacity: 0.5 } : undefined}>
      <td className={cellClass}>
        <div {...nameStackAttributes}>
          <Tooltip label="Cambia el nombre que verás en toda la app" openDelay={400}>
            <TextInput
              w={240}
              size="xs"
              aria-label="Nombre de la cuenta"
              leftSection={<IconPencil size={14} />}
              placeholder="Ponle un nombre"
              value={name}
              onChange={(event) => setName(event.currentTarget.value)}
              onBlur={() => {
                const displayName = name === '' ? null : name;
                // Emptying a name that was never set changes nothing, so no new label would bring the default back.
                if (displayName === account.display_name) setName(account.label);
                else if (name !== account.label) onUpdate({ display_name: displayName });
              }}
            />
          </Tooltip>
          <p {...dimmedTextAttributes}>
            {account.key}
            {account.firstDay && ` · ${account.firstDay} → ${account.lastDay}`}
          </p>
        </div>
      </td>
      <td className={cellClass}>
        <Select
          w={140}
          size="xs"
          aria-label="Tipo"
          placeholder="Elegir"
          data={accountKindOptions}
          value={account.kind}
          disabled={merged}
          onChange={(kind) => onUpdate({ kind: kind as AccountKind | null })}
        />
      </td>
      <td className={cellClass}>
        <BlurAmountInput
          w={110}
          size="xs"
          aria-label="Tamaño ($)"
          min={0}
          hideControls
          disabled={merged}
          stored={account.size}
          onCommit={(size) => onUpdate({ size })}
        />
      </td>
      <td className={cellClass}>
        <BlurAmountInput
          w={90}
          size="xs"
          aria-label="Comisión ($/contrato)"
          min={0}
          step={0.1}
          thousandSeparator={false}
          disabled={merged}
          stored={account.commission_rt}
          onCommit={(commission_rt) => onUpdate({ commission_rt })}
        />
      </td>
      <td className={cellClass}>{!merged && <RulesModal account={account} />}</td>
      <td className={cellClass}>
        <Select
          w={200}
          size="xs"
          aria-label="Unir con"
          placeholder="—"
          clearable
          data={mergeTargets}
          value={account.merged_into}
          onChange={(into) => onUpdate({ merged_into: into })}
        />
      </td>
      <td className={cellClass} style={{ textAlign: 'right' }}>
        {merged ? <p {...dimmedTextAttributes}>unida</p> : account.tradeCount}
      </td>
      <td className={cellClass}>
        <div {...actionsGroupAttributes}>
          <Tooltip label="Visible en los filtros">
            <Switch
              aria-label="Visible en los filtros"
              checked={account.hidden === 0}
              onChange={(event) => onUpdate({ hidden: event.currentTarget.checked ? 0 : 1 })}
            />
          </Tooltip>
          <Tooltip label="Quitar la cuenta de Tavlo">
            <ActionIcon
              color="red"
              variant="subtle"
              aria-label="Quitar la cuenta de Tavlo"
              onClick={() => window.confirm(removeQuestion(account.label)) && onUpdate({ hidden: 2 })}
            >
              <IconTrash size={16} />
            </ActionIcon>
          </Tooltip>
        </div>
      </td>
    </tr>
  );
}
